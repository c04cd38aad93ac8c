// Components that decide which way their object faces.
#pragma once

#include "game/prelude.h"
#include "platform/engine/describe.h"
#include "platform/engine/visuals/camera.h"

namespace game::core {

// Turns a label so that the camera can read it.
class UIRotateToCamera : public Component {
public:
    bool updateEveryFrame = false;
    bool isLockXRotation = false;
    float lockXAngle = 0;

    // A cut scene hands the view to another camera.
    void CutSceneEnd();

protected:
    void OnStart() override { Turn(); }

private:
    void OnUpdate() override;
    void Turn();

    Ref<Camera> m_camera;
};
BOOST_DESCRIBE_STRUCT(UIRotateToCamera, (), (updateEveryFrame, isLockXRotation, lockXAngle))

// Keeps one tilt, and swings round to follow the camera.
class GameObjectRotateToCamera : public Component {
private:
    void OnUpdate() override;
};
BOOST_DESCRIBE_STRUCT(GameObjectRotateToCamera, (), ())

// Holds a rotation in the world while its parent turns.
class GameObjectFixRotation : public Component {
public:
    Quat fixedRotation = kNoRotation;

protected:
    void OnEnable() override { Self().SetRotation(fixedRotation); }

private:
    void OnLateUpdate() override { Self().SetRotation(fixedRotation); }
};
BOOST_DESCRIBE_STRUCT(GameObjectFixRotation, (), (fixedRotation))

// The same for the rotation it was authored with.
class UIFixRotation : public GameObjectFixRotation {
protected:
    void OnCreate() override { fixedRotation = Self().LocalRotation(); }
};
BOOST_DESCRIBE_STRUCT(UIFixRotation, (), ())

// Stands a model whose top is +z upright, facing anywhere.
class RandomRotation : public Component {
protected:
    void OnStart() override { Self().SetLocalRotation(Euler({-90, Random::Range(0, 360), 0})); }
};
BOOST_DESCRIBE_STRUCT(RandomRotation, (), ())

}  // namespace game::core
