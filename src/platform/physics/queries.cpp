/*
 * Answers in two stages: Space yields the colliders near a box round the shape or ray, then an
 * exact test against each one's volume decides. Raycast takes the front of RaycastAll's sorted
 * hits, and both overlap queries go through Overlap.
 */
#include "platform/physics/queries.h"

#include "platform/physics/space.h"

namespace platform::physics {
namespace {

constexpr float kLongestRay = 10'000;

std::vector<Ref<Collider>> Overlap(const Volume& volume, LayerMask layers) {
    std::vector<PlacedCollider> near = Space::Instance().Near(volume.Enclosure(), layers);
    // Nearest goes by centres, not surfaces: a wide floor that is touched can come after a small
    // crate further from the edge. The filter below keeps this order.
    std::ranges::stable_sort(
        near, {}, [&](const PlacedCollider& each) { return glm::distance(each.volume.center, volume.center); });

    std::vector<Ref<Collider>> found;
    for (const PlacedCollider& each : near) {
        if (Overlaps(volume, each.volume)) found.emplace_back(each.collider);
    }
    return found;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    const std::vector<RaycastHit> hits = RaycastAll(origin, direction, length, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    // An endless ray must be cut before the multiplication, since infinity times a zero component
    // of the direction is not a number. A negative length becomes zero, and a ray without motion
    // hits nothing.
    length = std::clamp(length, 0.f, kLongestRay);
    const Vec3 motion = Normalize(direction) * length;

    std::vector<RaycastHit> hits;
    for (const PlacedCollider& each : Space::Instance().Near(Bounds{origin, origin}.Swept(motion), layers)) {
        if (const std::optional<Impact> impact = CastRay(origin, motion, each.volume)) {
            // The fraction is of the clamped length: 0.25 of a ray of 20 is a distance of 5.
            hits.push_back({each.collider, impact->gap.point, impact->gap.normal, impact->fraction * length});
        }
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return Overlap(Volume::Sphere(center, std::abs(radius)), layers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers) {
    return Overlap({Volume::Kind::Box, center, glm::abs(halfSize), rotation}, layers);
}

}  // namespace platform::physics
