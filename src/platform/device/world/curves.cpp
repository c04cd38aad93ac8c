/*
 * Bends authored points into arcs, splines and outlines with normals, using no more pieces than
 * the tolerance asks for. Trace is the whole path for an outline: Refine smooths the points and
 * drops repeats, then each corner becomes a fillet, one shared point or two points with separate
 * normals. ArcSteps sets the number of pieces for both fillets and free-standing arcs.
 */
#include "platform/device/world/curves.h"

#include <glm/gtc/constants.hpp>

namespace platform::device {
namespace {

// Without smoothing, a gentler turn shares one normal and is shaded as if round, and a sharper one
// shows an edge.
constexpr float kSharpestSmoothTurn = glm::radians(35.f);

Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

// Signed angle from `in` to `out`, positive for a left turn: from +x to +y is +90 degrees. Neither
// needs unit length.
float Turn(Vec2 in, Vec2 out) {
    return std::atan2(in.x * out.y - in.y * out.x, glm::dot(in, out));
}

// `round` shrinks to what the two edges have room for.
void AddFillet(Outline& outline, Vec2 corner, Vec2 in, Vec2 out, float round, float tolerance) {
    const float turn = Turn(in, out);
    const float tangent = std::tan(std::abs(turn) / 2);
    // Distance from the corner to where the arc meets each edge. Half an edge is the limit, so
    // that fillets at its two ends cannot overlap: a right angle with round 1 and edges 1 long
    // gets a reach and radius of 0.5.
    const float reach = std::min({round * tangent, glm::length(in) / 2, glm::length(out) / 2});
    // Takes the sign of the turn, which puts the centre on the left for a left turn and on the
    // right for a right one, while the normals stay on the outside.
    const float radius = std::copysign(reach / tangent, turn);
    const Vec2 firstNormal = RightOf(Normalize(in));
    const Vec2 centre = corner - Normalize(in) * reach - firstNormal * radius;
    const float start = std::atan2(firstNormal.y, firstNormal.x);
    const int steps = ArcSteps(std::abs(radius), std::abs(turn), tolerance);
    for (int step = 0; step <= steps; ++step) {
        const float angle = start + turn * step / steps;
        const Vec2 normal(std::cos(angle), std::sin(angle));
        outline.push_back({centre + normal * radius, normal});
    }
}

std::vector<Vec2> Refine(std::span<const Vec2> points, OutlineStyle style, float tolerance) {
    std::vector<Vec3> lifted;
    for (Vec2 point : points) lifted.emplace_back(point, 0);
    if (style.smooth) lifted = Spline(lifted, style.closed, tolerance);
    std::vector<Vec2> refined(lifted.begin(), lifted.end());
    // Repeated points would make edges of no length, which have no direction.
    refined.erase(std::unique(refined.begin(), refined.end()), refined.end());
    if (style.closed && refined.size() > 1 && refined.front() == refined.back()) refined.pop_back();
    return refined;
}

}  // namespace

int ArcSteps(float radius, float radians, float tolerance) {
    constexpr float kWidestStep = glm::half_pi<float>();
    constexpr float kFinestStep = glm::two_pi<float>() / 96;
    // A chord across an angle s strays about radius * s * s / 8 from its arc, which is solved here
    // for s. Radius 1 and tolerance 0.02 give 0.4 radians, so a quarter circle takes 4 pieces.
    const float step = std::clamp(std::sqrt(8 * tolerance / std::max(radius, 1e-6f)), kFinestStep, kWidestStep);
    // The 0.01 keeps a rounding error from adding a piece.
    return std::max(1, static_cast<int>(std::ceil(radians / step - 0.01f)));
}

void AddArc(Outline& outline, Vec2 centre, float radius, float from, float to, float tolerance) {
    const int steps = ArcSteps(radius, std::abs(to - from), tolerance);
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::mix(from, to, static_cast<float>(step) / steps);
        const Vec2 normal(std::cos(angle), std::sin(angle));
        outline.push_back({centre + normal * radius, normal});
    }
}

std::vector<Vec3> Spline(std::span<const Vec3> points, bool closed, float tolerance) {
    constexpr int kMostSteps = 12;
    const int count = static_cast<int>(points.size());
    if (count < 3) return {points.begin(), points.end()};
    const auto at = [&](int index) {
        return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    // Scaled by the piece's own length, so that a short piece beside a long one does not loop.
    const auto tangent = [&](int index, float length) {
        return Normalize(Normalize(at(index + 1) - at(index)) + Normalize(at(index) - at(index - 1))) * length;
    };

    std::vector<Vec3> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec3 chord = at(i + 1) - at(i);
        // How far the tangent at each end departs from the chord. Both vanish on a straight run,
        // which then takes a single step.
        const Vec3 lead = tangent(i, glm::length(chord)) - chord;
        const Vec3 trail = tangent(i + 1, glm::length(chord)) - chord;
        const float bulge = (glm::length(lead) + glm::length(trail)) / 7;
        // The error falls with the square of the steps, hence the root: a bulge of 0.08 at
        // tolerance 0.01 takes 3.
        const int steps = std::clamp(static_cast<int>(std::ceil(std::sqrt(bulge / tolerance))), 1, kMostSteps);
        // Leaves out the piece's end, which is the start of the next. Only an open curve needs its
        // last point added afterwards.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            curve.push_back(at(i) + chord * t + (lead * (1 - t) - trail * t) * t * (1 - t));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

Outline Trace(std::span<const Vec2> authored, OutlineStyle style, float tolerance) {
    const std::vector<Vec2> points = Refine(authored, style, tolerance);
    const std::size_t count = points.size();
    Outline outline;
    for (std::size_t i = 0; count > 1 && i < count; ++i) {
        Vec2 in = points[i] - points[(i + count - 1) % count];
        Vec2 out = points[(i + 1) % count] - points[i];
        // An open end has one edge, used for both directions, so its turn is 0 and it is never
        // rounded.
        if (!style.closed && i == 0) in = out;
        if (!style.closed && i == count - 1) out = in;

        const float turn = std::abs(Turn(in, out));
        if (style.round > tolerance && turn > 0.01f) {
            AddFillet(outline, points[i], in, out, style.round, tolerance);
        } else if (style.smooth || turn < kSharpestSmoothTurn) {
            outline.push_back({points[i], RightOf(Normalize(Normalize(in) + Normalize(out)))});
        } else {
            // A right angle from +x to +y gets the normals (0, -1) and (1, 0) in one place.
            outline.push_back({points[i], RightOf(Normalize(in))});
            outline.push_back({points[i], RightOf(Normalize(out))});
        }
    }
    return outline;
}

}  // namespace platform::device
