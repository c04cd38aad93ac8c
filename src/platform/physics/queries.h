// Asks what lies along a ray or inside a shape. Answers include triggers and the caller's own colliders, see objects
// where they are this very moment, and come nearest first.
#pragma once

#include <limits>

#include "platform/engine/layers.h"
#include "platform/physics/collider.h"

namespace platform::physics {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

struct Physics {
    static constexpr float kGravity = -9.81f;
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    // A ray does not hit a collider that it starts inside.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float length = kEndless,
                                             LayerMask layers = kAllLayers);
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float length = kEndless,
                                              LayerMask layers = kAllLayers);

    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers);
    static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation = kNoRotation,
                                                 LayerMask layers = kAllLayers);
};

}  // namespace platform::physics
