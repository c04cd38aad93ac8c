// All in double precision: in single, the normals of a large floor are noisy enough to trip a walker.
#include "platform/physics/geometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace platform::physics {
namespace {

using Point = glm::dvec3;

constexpr int kMostAdvances = 32;
// The sine of the shallowest approach that counts as one.
constexpr double kGlancing = 1e-3;
constexpr double kTouching = 1e-7;

// A sharp core with a round margin: a capsule is a segment with its radius, the other kinds have no margin.
struct Core {
    explicit Core(const Volume& volume)
        : kind(volume.kind),
          center(volume.center),
          half(volume.halfSize),
          axes(glm::mat3_cast(glm::dquat(volume.rotation))),
          margin(IsSegment() ? half.x : 0) {}

    bool IsSegment() const { return kind == Volume::Kind::Capsule; }
    // Of a segment: from its start to its end.
    Point Span() const { return axes[1] * (2 * (half.y - margin)); }
    Point Start() const { return center - Span() / 2.0; }

    Volume::Kind kind;
    Point center;
    Point half;
    glm::dmat3 axes;
    double margin;
};

// The points of two cores that are nearest to each other. They are the same where the cores meet.
using Nearest = std::pair<Point, Point>;

class BulletShape {
public:
    explicit BulletShape(const Core& core)
        : pose(btMatrix3x3(In(core.axes[0]), In(core.axes[1]), In(core.axes[2])).transpose(), In(core.center)) {
        if (core.IsSegment()) {
            shape = &storage.emplace<btCapsuleShape>(core.margin, 2 * (core.half.y - core.margin));
            return;
        }
        if (core.kind == Volume::Kind::Box) {
            shape = &storage.emplace<btBoxShape>(In(core.half));
        } else {
            shape = &storage.emplace<btCylinderShape>(In(core.half));
        }
        shape->setMargin(0);
    }
    BulletShape(const BulletShape&) = delete;

    static btVector3 In(Point point) { return {point.x, point.y, point.z}; }
    static Point Out(const btVector3& point) { return {point.x(), point.y(), point.z()}; }

    // Of its core.
    btVector3 Furthest(const btVector3& direction) const {
        return pose(shape->localGetSupportVertexWithoutMarginNonVirtual(direction * pose.getBasis()));
    }

    btTransform pose;
    btConvexShape* shape = nullptr;

private:
    std::variant<std::monostate, btBoxShape, btCapsuleShape, btCylinderShape> storage;
};

// Between boxes, about one search in a thousand stops short. That shows, and another start mends it.
Nearest BetweenAny(const BulletShape& a, const BulletShape& b) {
    btGjkEpaSolver2::sResults found;
    for (const Vec3 start : {kUp, kRight, kForward}) {
        if (!btGjkEpaSolver2::Distance(a.shape, a.pose, b.shape, b.pose, BulletShape::In(start), found)) return {};
        const btVector3 apart = found.witnesses[0] - found.witnesses[1];
        if (apart.dot(a.Furthest(-apart) - b.Furthest(apart)) >= 0.9999 * apart.length2()) break;
    }
    return {BulletShape::Out(found.witnesses[0]), BulletShape::Out(found.witnesses[1])};
}

Nearest BetweenSegments(const Core& a, const Core& b) {
    const auto share = [](double part, double whole) { return whole > 1e-12 ? std::clamp(part / whole, 0.0, 1.0) : 0; };
    const auto nearestOn = [&](const Core& segment, Point point) {
        const Point span = segment.Span();
        return segment.Start() + span * share(glm::dot(point - segment.Start(), span), glm::dot(span, span));
    };
    const Point across = glm::cross(a.Span(), b.Span());
    const double alongA =
        share(glm::dot(glm::cross(b.Start() - a.Start(), b.Span()), across), glm::dot(across, across));
    const Point onB = nearestOn(b, a.Start() + a.Span() * alongA);
    return {nearestOn(a, onB), onB};
}

// Along the segment, the squared distance has a slope that only rises, and is straight between the planes of the faces.
Nearest BetweenSegmentAndBox(const Core& segment, const Core& box) {
    const Point start = (segment.Start() - box.center) * box.axes;
    const Point span = segment.Span() * box.axes;
    const auto outside = [&](double t) { return start + span * t - glm::clamp(start + span * t, -box.half, box.half); };
    const auto slope = [&](double t) { return glm::dot(outside(t), span); };

    double low = 0;
    double high = 1;
    if (slope(low) >= 0) high = low;
    if (slope(high) <= 0) low = high;
    for (int face = 0; face < 6 && low < high; ++face) {
        const int axis = face / 2;
        if (span[axis] == 0) continue;
        const double t = ((face % 2 ? box.half : -box.half)[axis] - start[axis]) / span[axis];
        if (low < t && t < high) (slope(t) < 0 ? low : high) = t;
    }
    const double t = low < high ? std::lerp(low, high, slope(low) / (slope(low) - slope(high))) : low;
    const Point onSegment = segment.Start() + segment.Span() * t;
    return {onSegment, onSegment - box.axes * outside(t)};
}

// Nearly every pair is a character against a box or another character, where a formula is ten times as fast as a
// search.
Nearest Between(const Core& a, const Core& b) {
    if (a.IsSegment() && b.IsSegment()) return BetweenSegments(a, b);
    if (a.IsSegment() && b.kind == Volume::Kind::Box) return BetweenSegmentAndBox(a, b);
    if (b.IsSegment() && a.kind == Volume::Kind::Box) {
        const auto [onB, onA] = BetweenSegmentAndBox(b, a);
        return {onA, onB};
    }
    return BetweenAny(BulletShape(a), BulletShape(b));
}

Gap Penetration(const BulletShape& mover, const BulletShape& obstacle) {
    btGjkEpaSolver2::sResults found;
    if (!btGjkEpaSolver2::Penetration(mover.shape, mover.pose, obstacle.shape, obstacle.pose, {1, 0, 0}, found)) {
        return {0, BulletShape::Out(mover.pose.getOrigin()), kUp};
    }
    return {static_cast<float>(found.distance), BulletShape::Out(found.witnesses[1]),
            BulletShape::Out(mover.pose.getBasis() * found.normal)};
}

Gap Measure(const Core& mover, const Core& obstacle) {
    const auto [onMover, onObstacle] = Between(mover, obstacle);
    const double distance = glm::distance(onMover, onObstacle);
    if (distance < kTouching) return Penetration(BulletShape(mover), BulletShape(obstacle));

    const Point normal = (onMover - onObstacle) / distance;
    return {static_cast<float>(distance - mover.margin - obstacle.margin), onObstacle + normal * obstacle.margin,
            normal};
}

// Two boxes are apart exactly when one of fifteen axes parts them: the faces' normals of each, and the crosses of an
// edge of each. That answers at a fraction of the cost of a search for the nearest points.
bool BoxesOverlap(const Core& a, const Core& b) {
    const Point between = b.center - a.center;
    const auto parts = [&](const Point& axis) {
        const double length = glm::length(axis);
        // Edges that are all but parallel: the faces' normals decide.
        if (length < 1e-6) return false;
        double reach = 0;
        for (int i = 0; i < 3; ++i) {
            reach += a.half[i] * std::abs(glm::dot(a.axes[i], axis)) + b.half[i] * std::abs(glm::dot(b.axes[i], axis));
        }
        return std::abs(glm::dot(between, axis)) > reach + kTouching * length;
    };
    for (int i = 0; i < 3; ++i) {
        if (parts(a.axes[i]) || parts(b.axes[i])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (parts(glm::cross(a.axes[i], b.axes[j]))) return false;
        }
    }
    return true;
}

// A cylinder lies inside the capsule round its axis, and holds the capsule round the part of its axis that is a radius
// short of either end. How far a capsule's segment is from those two axes settles most cases without a search.
std::optional<bool> CapsuleMeetsCylinder(const Core& capsule, const Core& cylinder) {
    const double radius = cylinder.half.x;
    const auto distanceToAxis = [&](double halfLength) {
        Core axis = cylinder;
        axis.kind = Volume::Kind::Capsule;
        axis.half.y = halfLength;
        axis.margin = 0;
        const auto [onCapsule, onAxis] = BetweenSegments(capsule, axis);
        return glm::distance(onCapsule, onAxis);
    };
    const double reach = radius + capsule.margin;
    if (distanceToAxis(cylinder.half.y) >= reach + kTouching) return false;
    if (cylinder.half.y >= radius && distanceToAxis(cylinder.half.y - radius) < reach) return true;
    return std::nullopt;
}

}  // namespace

bool Overlaps(const Volume& a, const Volume& b) {
    const Core coreA(a);
    const Core coreB(b);
    if (a.kind == Volume::Kind::Box && b.kind == Volume::Kind::Box) return BoxesOverlap(coreA, coreB);
    if (coreA.IsSegment() && b.kind == Volume::Kind::Cylinder) {
        if (const std::optional<bool> known = CapsuleMeetsCylinder(coreA, coreB)) return *known;
    }
    if (coreB.IsSegment() && a.kind == Volume::Kind::Cylinder) {
        if (const std::optional<bool> known = CapsuleMeetsCylinder(coreB, coreA)) return *known;
    }
    const auto [onA, onB] = Between(coreA, coreB);
    return glm::distance(onA, onB) < coreA.margin + coreB.margin + kTouching;
}

Gap Measure(const Volume& mover, const Volume& obstacle) {
    return Measure(Core(mover), Core(obstacle));
}

// A convex obstacle lies wholly behind the plane at its nearest point, so it is safe to advance up to that plane.
std::optional<Impact> Sweep(const Volume& mover, Vec3 motion, const Volume& obstacle, float clearance) {
    Core moving(mover);
    const Core still(obstacle);
    const Point path = motion;

    double fraction = 0;
    for (int advances = 0;; ++advances) {
        const Gap gap = Measure(moving, still);
        const double closing = -glm::dot(path, Point(gap.normal));
        if (closing <= kGlancing * glm::length(path)) return std::nullopt;
        if (gap.distance <= clearance * 1.05f || advances == kMostAdvances) {
            return Impact{static_cast<float>(fraction), gap};
        }
        fraction += (gap.distance - clearance) / closing;
        if (fraction > 1) return std::nullopt;
        moving.center = Point(mover.center) + path * fraction;
    }
}

std::optional<Impact> CastRay(Vec3 origin, Vec3 motion, const Volume& obstacle) {
    const Volume point = Volume::Sphere(origin, 0);
    return Overlaps(point, obstacle) ? std::nullopt : Sweep(point, motion, obstacle);
}

}  // namespace platform::physics
