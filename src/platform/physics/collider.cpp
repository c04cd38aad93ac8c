/*
 * Turns a collider's local shape into a world one, decides which pairs may affect each other, and
 * tells Space when a collider comes or goes.
 */
#include "platform/physics/collider.h"

#include "platform/engine/prefab.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/space.h"

namespace platform::physics {

Volume Collider::WorldVolume() const {
    Volume volume = LocalVolume();
    volume.center = Self().ToWorld(volume.center);
    volume.rotation = Self().Rotation();

    Vec3& half = volume.halfSize;
    half = glm::abs(half * Self().Scale());
    if (volume.kind != Volume::Kind::Box) half.x = half.z = std::max(half.x, half.z);
    // A capsule is at least a ball, or its inner segment would get a negative length. Radius 0.5
    // and height 2 under scale (1, 0.25, 3) give a radius of 1.5 and a half height of 0.25, which
    // is raised to 1.5.
    if (volume.kind == Volume::Kind::Capsule) half.y = std::max(half.y, half.x);
    return volume;
}

void Collider::IgnoreCollision(Collider& other) {
    std::erase(ignored, Ref<Collider>());
    ignored.emplace_back(other);
    Space::Instance().Reconsider(*this);
}

bool Collider::Meets(const Collider& other, const Layers& layers) const {
    const auto ignores = [](const Collider& a, const Collider& b) {
        return std::ranges::any_of(a.ignored, [&](const Ref<Collider>& each) { return each == &b; });
    };
    // The shift brings the other's layer down to the lowest bit: a mask of 0b1010 lets layer 3
    // through but not layer 2. IgnoreCollision writes to one side only, so both lists are
    // searched.
    return &Self() != &other.Self() && (layers.Meeting(Self().layer) >> other.Self().layer & 1) &&
           !ignores(*this, other) && !ignores(other, *this);
}

void Collider::OnEnable() {
    Space::Instance().Add(*this);
}

void Collider::OnDisable() {
    Space::Instance().Remove(*this);
}

void RegisterComponents(ComponentTypes& types) {
    types.Add<BoxCollider>();
    types.Add<SphereCollider>();
    types.Add<CapsuleCollider>();
    types.Add<CylinderCollider>();
    types.Add<CharacterController>();
    types.Add<Rigidbody>();
}

}  // namespace platform::physics
