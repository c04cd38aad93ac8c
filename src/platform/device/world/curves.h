// Turns a few authored points into as many as a given precision needs.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/math.h"

namespace platform::device {

// A sharp corner is two points in one place with different normals.
struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
};
using Outline = std::vector<OutlinePoint>;

// `tolerance` is everywhere how far the straight pieces may stray from the true curve.

// How many pieces an arc needs; at least one.
int ArcSteps(float radius, float radians, float tolerance);
// Angles run from +x toward +y, and the normals point away from the centre.
void AddArc(Outline& outline, Vec2 centre, float radius, float from, float to, float tolerance);

// A smooth curve through the points.
std::vector<Vec3> Spline(std::span<const Vec3> points, bool closed, float tolerance);

struct OutlineStyle {
    bool closed = false;
    bool smooth = false;
    float round = 0;  // radius of the corners
};
// The outside is to the right of the way that the points go.
Outline Trace(std::span<const Vec2> points, OutlineStyle style, float tolerance);

}  // namespace platform::device
