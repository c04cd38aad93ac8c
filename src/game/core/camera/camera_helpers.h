// Small behaviours of cameras, and of what the menus' cameras look at.
#pragma once

#include "game/prelude.h"

namespace game::core {

// Lets whatever moves the camera decide only its z.
class LockCameraXY : public Component {
public:
    float m_XPosition = 0;
    float m_YPosition = 20.16f;
    Vec3 m_Rotation{68.75f, 0, 0};

private:
    // After every follow camera's late update.
    void OnEndOfFrame() override {
        Self().SetPosition({m_XPosition, m_YPosition, Position().z});
        Self().SetRotation(Euler(m_Rotation));
    }
};
BOOST_DESCRIBE_STRUCT(LockCameraXY, (), (m_XPosition, m_YPosition, m_Rotation))

// The camera of a screen that can also be laid over another scene: it goes when that scene has one.
class AutoDestroyCamera : public Component {
protected:
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(AutoDestroyCamera, (), ())

// Turns a character with a drag.
class RotateByMouse : public Component {
public:
    float horizontalSpeed = 2;
    // A drag that starts on a widget is ignored, unless it is this one: the button that lies over the character.
    Ref<Object> clickToPlayAnim;

private:
    void OnUpdate() override;

    bool isDragging = false;
};
BOOST_DESCRIBE_STRUCT(RotateByMouse, (), (horizontalSpeed, clickToPlayAnim))

}  // namespace game::core
