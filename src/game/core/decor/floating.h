// Components that lift their object or bob it up and down.
#pragma once

#include "game/prelude.h"
#include "platform/engine/curve.h"

namespace game::core {

// Bobs about the place in the world where it started.
class FloatingObject : public Component {
public:
    float amplitude = 0.5f;
    float frequency = 1;  // half waves a second

protected:
    void OnStart() override { posOffset = Position(); }

private:
    void OnUpdate() override;

    Vec3 posOffset{0};
};
BOOST_DESCRIBE_STRUCT(FloatingObject, (), (amplitude, frequency))

// Bobs while its parent carries it about.
class FloatingIndicator : public Component {
public:
    float biendo = 0.15f;  // the amplitude
    float chuky = 5;       // radians a second

protected:
    void OnStart() override { originPositionY = Self().LocalPosition().y; }

private:
    void OnUpdate() override;

    float originPositionY = 0;
};
BOOST_DESCRIBE_STRUCT(FloatingIndicator, (), (biendo, chuky))

// A widget that rises from its place each time it is shown.
class FloatAbove : public Component {
public:
    float distance = 100;
    float speed = 100;
    Ease easeType = Ease::OutQuad;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void SetPos(Vec2 position) const;

    Vec2 originPos{0};
};
BOOST_DESCRIBE_STRUCT(FloatAbove, (), (distance, speed, easeType))

}  // namespace game::core
