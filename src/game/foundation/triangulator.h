// Splits a simple polygon into triangles by clipping its ears.
#pragma once

#include "game/prelude.h"

namespace game::foundation {

class Triangulator {
public:
    explicit Triangulator(std::vector<Vec2> points) : m_points(std::move(points)) {}

    // Three point indices for each triangle. A polygon that crosses itself gives the triangles that could be found.
    std::vector<int> Triangulate() const;

private:
    float SignedArea() const;
    bool IsEar(const std::array<int, 3>& corner, const std::vector<int>& outline) const;

    std::vector<Vec2> m_points;
};

}  // namespace game::foundation
