// Bullet is used in double precision: in single, the normals of a large floor are noisy enough to trip a walker.
#include "platform/physics/geometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace platform::physics {
namespace {

constexpr int kMostAdvances = 32;
// The sine of the shallowest approach that counts as one.
constexpr double kGlancing = 1e-3;
constexpr double kTouching = 1e-7;

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vec3 FromBullet(const btVector3& vector) {
    return Vec3(vector.x(), vector.y(), vector.z());
}

// A sharp core with a round margin: a capsule is a segment with its radius, the other kinds have no margin.
class Convex {
public:
    explicit Convex(const Volume& volume)
        : pose(btQuaternion(volume.rotation.x, volume.rotation.y, volume.rotation.z, volume.rotation.w),
               ToBullet(volume.center)) {
        const btVector3 half = ToBullet(volume.halfSize);
        if (volume.kind == Volume::Kind::Capsule) {
            shape = &storage.emplace<btCapsuleShape>(half.x(), 2 * (half.y() - half.x()));
            margin = half.x();
            return;
        }
        if (volume.kind == Volume::Kind::Box) {
            shape = &storage.emplace<btBoxShape>(half);
        } else {
            shape = &storage.emplace<btCylinderShape>(half);
        }
        shape->setMargin(0);
    }
    Convex(const Convex&) = delete;

    btTransform pose;
    btConvexShape* shape = nullptr;
    double margin = 0;

private:
    std::variant<std::monostate, btBoxShape, btCapsuleShape, btCylinderShape> storage;
};

// Nothing when the cores meet.
std::optional<Gap> MeasureApart(const Convex& mover, const Convex& obstacle) {
    btGjkEpaSolver2::sResults found;
    if (!btGjkEpaSolver2::Distance(mover.shape, mover.pose, obstacle.shape, obstacle.pose, {0, 1, 0}, found) ||
        found.distance < kTouching) {
        return std::nullopt;
    }
    const btVector3 normal = (found.witnesses[0] - found.witnesses[1]) / found.distance;
    return Gap{static_cast<float>(found.distance - mover.margin - obstacle.margin),
               FromBullet(found.witnesses[1] + normal * obstacle.margin), FromBullet(normal)};
}

Gap MeasureAnyhow(const Convex& mover, const Convex& obstacle) {
    if (const std::optional<Gap> gap = MeasureApart(mover, obstacle)) return *gap;

    btGjkEpaSolver2::sResults found;
    if (!btGjkEpaSolver2::Penetration(mover.shape, mover.pose, obstacle.shape, obstacle.pose, {1, 0, 0}, found)) {
        return {0, FromBullet(mover.pose.getOrigin()), kUp};
    }
    return {static_cast<float>(found.distance), FromBullet(found.witnesses[1]),
            FromBullet(mover.pose.getBasis() * found.normal)};
}

}  // namespace

bool Overlaps(const Volume& a, const Volume& b) {
    const std::optional<Gap> gap = MeasureApart(Convex(a), Convex(b));
    return !gap || gap->distance <= 0;
}

Gap Measure(const Volume& mover, const Volume& obstacle) {
    return MeasureAnyhow(Convex(mover), Convex(obstacle));
}

// A convex obstacle lies wholly behind the plane at its nearest point, so it is safe to advance up to that plane.
std::optional<Impact> Sweep(const Volume& mover, Vec3 motion, const Volume& obstacle, float clearance) {
    Convex moving(mover);
    const Convex still(obstacle);
    const btVector3 path = ToBullet(motion);

    double fraction = 0;
    for (int advances = 0;; ++advances) {
        const Gap gap = MeasureAnyhow(moving, still);
        const double closing = -path.dot(ToBullet(gap.normal));
        if (closing <= kGlancing * path.length()) return std::nullopt;
        if (gap.distance <= clearance * 1.05f || advances == kMostAdvances) {
            return Impact{static_cast<float>(fraction), gap};
        }
        fraction += (gap.distance - clearance) / closing;
        if (fraction > 1) return std::nullopt;
        moving.pose.setOrigin(ToBullet(mover.center) + path * fraction);
    }
}

std::optional<Impact> CastRay(Vec3 origin, Vec3 motion, const Volume& obstacle) {
    const Volume point = Volume::Sphere(origin, 0);
    return Overlaps(point, obstacle) ? std::nullopt : Sweep(point, motion, obstacle);
}

}  // namespace platform::physics
