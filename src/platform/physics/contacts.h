// How a component hears what touches the colliders of its own object:
//
//     class Trap : public Component, public ContactListener {
//         void OnTriggerEnter(Collider& other) override { ... }
//     };
#pragma once

#include "platform/physics/collider.h"

namespace platform::physics {

struct Collision {
    Collider& collider;  // the other one
    Vec3 point;
    Vec3 normal;  // out of the other one
};

// The hooks reach both objects, never their parents, and also a component that is disabled. They may move, hide or
// destroy anything. Two colliders of one object never meet.
class ContactListener {
public:
    // In the physics step, when either of the two is a trigger. Stay comes on every step after the one that brought
    // Enter. Disabling or destroying a collider raises no Exit.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // In the physics step, when both are solid and either has a Rigidbody, kinematic or not, on or above its object.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}

    // At the end of a Move of this object's CharacterController, once for each collider that it ran into or stands on.
    virtual void OnControllerHit(const Collision&) {}

protected:
    virtual ~ContactListener() = default;
};

}  // namespace platform::physics
