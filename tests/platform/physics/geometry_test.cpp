/*
 * Tests the distance, normal and overlap of pairs of convex shapes without stepping any physics.
 * AnyVolume draws random shapes and Extent works out independently how far each reaches, so the
 * measured gap can be compared with the room left along its own normal. A second test covers
 * crossed edges with fixed numbers.
 */
#include "platform/physics/geometry.h"

#include "platform/engine/random.h"
#include "support/physics_stage.h"

namespace stage {
namespace {

using Geometry = support::DeviceTest;

Volume AnyVolume() {
    const auto kind = static_cast<Volume::Kind>(Random::Range(0, 3));
    // Half the height is at least 1 and half the width at most 1, so a capsule's radius never
    // exceeds half its height.
    Vec3 half{Random::Range(0.1f, 1.f), Random::Range(1.f, 2.f), Random::Range(0.1f, 2.f)};
    if (kind != Volume::Kind::Box) half.z = half.x;
    // Now and then all sides are equal, which turns a capsule into a sphere and a box into a cube.
    // Leaving many shapes unturned gives parallel faces and axes, which random angles would hardly
    // ever produce.
    if (Random::Value() < 0.2f) half = Vec3(half.x);
    const Vec3 degrees = Random::Value() < 0.4f ? Vec3(0) : Random::InsideUnitSphere() * 180.f;
    return {kind, Random::InsideUnitSphere() * 3.f, half, Euler(degrees)};
}

// How far it reaches along a direction.
float Extent(const Volume& volume, Vec3 direction) {
    // The shapes are symmetric, so only the size of each component matters. The direction must
    // have length 1: a capsule of half size (0.5, 1, 0.5) then reaches 0.5 + 0.5 = 1 along its
    // axis and 0.5 across it.
    const Vec3 local = glm::abs(glm::inverse(volume.rotation) * direction);
    const Vec3& half = volume.halfSize;
    const float reach = volume.kind == Volume::Kind::Box       ? glm::dot(local, half)
                        : volume.kind == Volume::Kind::Capsule ? local.y * (half.y - half.x) + half.x
                                                               : local.y * half.y + glm::length(Flat(local)) * half.x;
    return glm::dot(volume.center, direction) + reach;
}

// Only along the true normal is the room between two convex shapes as wide as their distance.
TEST_F(Geometry, AnyTwoShapesAreAsFarApartAsTheirNormalShows) {
    for (int pair = 0; pair < 5000; ++pair) {
        const Volume mover = AnyVolume();
        const Volume obstacle = AnyVolume();
        const Gap gap = Measure(mover, obstacle);
        ASSERT_EQ(Overlaps(mover, obstacle), gap.distance <= 0) << pair;

        const bool boxes = mover.kind == Volume::Kind::Box && obstacle.kind == Volume::Kind::Box;
        // For two overlapping boxes only the agreement between Overlaps and the sign of the
        // distance is checked.
        if (boxes && gap.distance <= 0) continue;
        // The normal points from the obstacle to the mover, so this is the mover's lowest point
        // along it minus the obstacle's highest. It turns negative when they overlap.
        const float room = -Extent(mover, -gap.normal) - Extent(obstacle, gap.normal);
        ASSERT_NEAR(gap.distance, room, gap.distance > 0 ? 1e-3f : 0.05f) << pair;
    }
}

// Two cubes turned across each other meet edge to edge, where no face of either parts them.
TEST_F(Geometry, BoxesThatOnlyAnEdgeCrossPartsAreApart) {
    const Volume below{Volume::Kind::Box, Vec3(0), Vec3(0.5f), Euler({0, 0, 45})};
    for (const float gap : {0.05f, -0.05f}) {
        // Each cube turns an edge towards the other, 0.707 from its centre, so the centres are the
        // square root of 2 apart when the edges just touch.
        const Volume above{Volume::Kind::Box, {0, std::sqrt(2.f) + gap, 0}, Vec3(0.5f), Euler({45, 0, 0})};
        EXPECT_EQ(Overlaps(below, above), gap < 0) << gap;
        EXPECT_EQ(Overlaps(above, below), gap < 0) << gap;
        EXPECT_NEAR(Measure(above, below).distance, gap, 0.01f) << gap;
    }
}

}  // namespace
}  // namespace stage
