// An upright capsule that walks: it slides along walls, and climbs steps and gentle slopes.
#pragma once

#include "platform/physics/collider.h"

namespace platform::physics {

// It passes through the colliders on and below its own object. Its object may be placed freely between moves.
class CharacterController : public CapsuleCollider {
public:
    float slopeLimit = 45;  // degrees
    float stepOffset = 0.3f;
    // When cleared, others pass through it. It still walks, and triggers and queries still find it.
    bool detectCollisions = true;
    BOOST_DESCRIBE_CLASS(CharacterController, (CapsuleCollider), (slopeLimit, stepOffset, detectCollisions), (), ())

    // Adds no gravity. Does nothing while disabled. What it touches goes to ContactListener::OnControllerHit.
    void Move(Vec3 motion);
    // One frame's move at a velocity along the ground, with a frame's fall.
    void SimpleMove(Vec3 velocity);
    // The last move, even a level one or one by zero, left it standing on something.
    bool IsGrounded() const { return grounded; }

    Volume WorldVolume() const override;
    bool IsSolid() const override { return detectCollisions; }

private:
    void OnDisable() override;

    bool grounded = false;
    float fallSpeed = 0;
};

}  // namespace platform::physics
