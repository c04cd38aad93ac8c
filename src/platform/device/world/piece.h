// One shape or particle as it is drawn: a mesh, its place and its paint.
#pragma once

#include <array>

#include "platform/device/world/mesh.h"

namespace platform::device {

// Each has a variant of shaders/shape.glsl, so that plain shapes do not pay for the others.
enum class Pattern : std::uint8_t { Plain, Stripes, Checks, Wedges, Gauge, Picture };

enum class Blend : std::uint8_t {
    Opaque,
    Faded,  // a whole model made see-through, whose insides must not show
    Glassy,
};

// The attributes of shaders/shape.glsl that change once for each piece.
struct Instance {
    std::array<Vec4, 3> rows;  // of the matrix from the mesh to the world
    Vec4 color;
    Vec4 finish;  // gloss, unlit, and two numbers for the pattern
    Vec4 color2;
    Vec4 pattern;
};

struct Piece {
    // Sets the mesh, the matrix and the bounds.
    void Place(Mesh& placed, const Mat4& toWorld);
    bool IsGlossy() const { return instance.finish.x > 0; }

    Vec3 centre{0};
    float radius = 0;
    Mesh* mesh = nullptr;
    unsigned picture = 0;
    int layer = 0;
    Pattern pattern = Pattern::Plain;
    Blend blend = Blend::Opaque;
    bool mirrored = false;
    bool castsShadow = false;
    Instance instance{};
};

inline void Piece::Place(Mesh& placed, const Mat4& toWorld) {
    const Vec3 x(toWorld[0]), y(toWorld[1]), z(toWorld[2]);
    const Mat4 rows = glm::transpose(toWorld);
    mesh = &placed;
    instance.rows = {rows[0], rows[1], rows[2]};
    mirrored = glm::dot(glm::cross(x, y), z) < 0;
    centre = Vec3(toWorld * Vec4(placed.Centre(), 1));
    const Vec3 stretch = glm::sqrt(Vec3(glm::dot(x, x), glm::dot(y, y), glm::dot(z, z)));
    radius = std::min(placed.Radius() * std::max({stretch.x, stretch.y, stretch.z}),
                      glm::length(placed.HalfSize() * stretch));
}

}  // namespace platform::device
