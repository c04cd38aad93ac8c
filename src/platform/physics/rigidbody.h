// Makes the solid colliders on and below its object report collisions, and can move that object.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/describe.h"

namespace platform::physics {

// Unless it is kinematic, each physics step moves it by its velocity. The first solid collider of its own object slides
// along what it meets, and is pushed out of what it was put into. It never spins, bounces or pushes back.
class Rigidbody : public Component {
public:
    Vec3 velocity{0};
    bool useGravity = true;
    bool isKinematic = false;
    BOOST_DESCRIBE_CLASS(Rigidbody, (), (useGravity, isKinematic), (), ())

private:
    void OnPhysicsStep() override;
};

}  // namespace platform::physics
