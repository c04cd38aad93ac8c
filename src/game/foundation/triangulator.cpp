/*
 * Walks round the outline and cuts off each corner that is an ear, until two points are left. It
 * works on point indices, put in counter-clockwise order first; a completed list is reversed at
 * the end, which makes its triangles clockwise.
 */
#include "game/foundation/triangulator.h"

#include <numeric>

namespace game::foundation {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

std::vector<int> Triangulator::Triangulate() const {
    std::vector<int> outline(m_points.size());
    std::iota(outline.begin(), outline.end(), 0);
    if (SignedArea() <= 0) std::ranges::reverse(outline);

    std::vector<int> triangles;
    // With no points this wraps to a huge value, but the loop's size test keeps it from being
    // used.
    std::size_t tip = outline.size() - 1;
    for (std::size_t misses = 0; outline.size() > 2;) {
        // Two full rounds without an ear mean that none will be found.
        if (misses++ == 2 * outline.size()) return triangles;
        const std::size_t before = tip % outline.size();
        tip = (before + 1) % outline.size();
        const std::array corner{outline[before], outline[tip], outline[(tip + 1) % outline.size()]};
        if (!IsEar(corner, outline)) continue;

        triangles.insert(triangles.end(), corner.begin(), corner.end());
        std::erase(outline, corner[1]);
        misses = 0;
    }
    std::ranges::reverse(triangles);
    return triangles;
}

float Triangulator::SignedArea() const {
    float twice = 0;
    // The unit square, counter-clockwise, sums to 2 and so has area 1.
    for (std::size_t i = 0; i < m_points.size(); ++i) twice += Cross(m_points[i], m_points[(i + 1) % m_points.size()]);
    return twice / 2;
}

bool Triangulator::IsEar(const std::array<int, 3>& corner, const std::vector<int>& outline) const {
    const Vec2 a = m_points[corner[0]], b = m_points[corner[1]], c = m_points[corner[2]];
    const auto intrudes = [&](int index) {
        const Vec2 p = m_points[index];
        return std::ranges::count(corner, index) == 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0 &&
               Cross(b - a, p - a) >= 0;
    };
    // Flat and inward corners fail the strict test. A point on the triangle's edge counts as
    // intruding.
    return Cross(b - a, c - a) > 0 && std::ranges::none_of(outline, intrudes);
}

}  // namespace game::foundation
