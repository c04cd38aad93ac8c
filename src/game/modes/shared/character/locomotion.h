// How a character walks: along the ground at its speed and the mode's factors, with the gravity and jump that its mode
// gives it, facing its way, and with the smoother's send rate following whether it moves.
#pragma once

#include "game/prelude.h"
#include "platform/physics/character_controller.h"

namespace game::core {
class InGameSmoothSyncTurning;
}

namespace game::modes {

class Locomotion {
public:
    float speed = 5;         // units a second, before the factors
    float gravity = -9.81f;  // units a second squared
    float jumpHeight = 0;    // units; none by default
    float turnSpeed = 0;     // degrees a second; 0 faces the way at once

    // Takes the character's controller, and its smoother's send rate if it has one.
    void Attach(Object& character);

    // One frame's walk along `direction` on the ground, at `speed` times `factor`; it faces the way. Zero stands.
    void Walk(Vec3 direction, float factor = 1) const;
    // For the physics step of the device that moves it: it falls unless it stands on something.
    void Fall();
    // Only from the ground, and only with a jump height.
    bool Jump();
    bool IsGrounded() const;
    // The smoother sends often while it moves, and seldom while it stands.
    void SetMoving(bool moving) const;

private:
    Ref<Object> body;
    Ref<CharacterController> controller;
    Ref<core::InGameSmoothSyncTurning> turning;
    float fallSpeed = 0;
};

}  // namespace game::modes
