// Convex pieces of the world, as plain values.
#pragma once

#include "platform/engine/math.h"

namespace platform::physics {

// A box along the world's axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    // What it covers on its way along `motion`.
    Bounds Swept(Vec3 motion) const { return Joined({min + motion, max + motion}); }
};

struct Volume {
    // A sphere is a capsule as high as it is wide.
    enum class Kind { Box, Capsule, Cylinder };

    Kind kind = Kind::Box;
    Vec3 center{0};
    Vec3 halfSize{0};  // of the round kinds, x and z are the radius
    Quat rotation = kNoRotation;

    static Volume Sphere(Vec3 center, float radius) { return {Kind::Capsule, center, Vec3(radius)}; }

    Volume Moved(Vec3 offset) const { return {kind, center + offset, halfSize, rotation}; }
    Bounds Enclosure() const;
    bool operator==(const Volume&) const = default;
};

}  // namespace platform::physics
