/*
 * Each physics step turns gravity into velocity and velocity into motion, lets a Slider carry that
 * motion out among the obstacles, then takes from the velocity whatever ran into them.
 */
#include "platform/physics/rigidbody.h"

#include "platform/engine/time.h"
#include "platform/physics/queries.h"
#include "platform/physics/slider.h"

namespace platform::physics {
namespace {

Collider* FirstSolidCollider(const Object& object) {
    for (Component& component : object.Components()) {
        auto* collider = dynamic_cast<Collider*>(&component);
        if (collider && collider->IsRunning() && collider->IsSolid()) return collider;
    }
    return nullptr;
}

}  // namespace

void Rigidbody::OnPhysicsStep() {
    if (isKinematic) return;
    if (useGravity) velocity.y += Physics::kGravity * Time::kPhysicsStep;
    const Vec3 motion = velocity * Time::kPhysicsStep;

    Collider* collider = FirstSolidCollider(Self());
    if (!collider) return Self().Translate(motion);

    // The half size is added to the reach so that PushOut has room to work besides the motion
    // itself.
    Slider slider(*collider, glm::length(motion) + glm::length(collider->WorldVolume().halfSize));
    slider.PushOut();
    slider.Slide(motion);
    slider.Commit();
    for (const Slider::Hit& hit : slider.hits) {
        // Only the part going into the surface is lost: (3, -2, 0) on a floor becomes (3, 0, 0),
        // while a velocity leaving it stays whole.
        velocity -= hit.gap.normal * std::min(glm::dot(velocity, hit.gap.normal), 0.f);
    }
}

}  // namespace platform::physics
