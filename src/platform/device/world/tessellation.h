// Makes the triangles of a form.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/visuals/geometry.h"

namespace platform::device {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
};

// Seen from outside, each triangle goes clockwise.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// A geometry as a standard one that many can share, and the scale that stretches it back.
struct ScaledGeometry {
    Geometry standard;
    Vec3 scale;
};
ScaledGeometry Standardise(const Geometry& geometry);

// Takes a standard geometry. `tolerance` is how far the triangles may stray from the true surface.
MeshData Tessellate(const Geometry& standard, float tolerance);

}  // namespace platform::device
