// A cubic curve that moves with its object.
#pragma once

#include "game/prelude.h"

namespace game::foundation {

class BezierCurve : public Component {
public:
    BezierCurve() { Reset(); }

    void Reset() { points = {Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(3, 0, 0), Vec3(4, 0, 0)}; }

    // In the world, for `t` clamped to [0, 1].
    Vec3 GetPoint(float t) const {
        const auto [from, to] = Tangent(t);
        return Self().ToWorld(Lerp(from, to, t));
    }
    Vec3 GetVelocity(float t) const {
        const auto [from, to] = Tangent(t);
        return Self().ToWorld(3.f * (to - from)) - Position();
    }
    Vec3 GetDirection(float t) const { return Normalize(GetVelocity(t)); }

    std::array<Vec3, 4> points;  // in the object's own space

    BOOST_DESCRIBE_CLASS(BezierCurve, (), (points), (), ())

private:
    // The segment that touches the curve at `t`.
    std::pair<Vec3, Vec3> Tangent(float t) const {
        const Vec3 middle = Lerp(points[1], points[2], t);
        return {Lerp(Lerp(points[0], points[1], t), middle, t), Lerp(middle, Lerp(points[2], points[3], t), t)};
    }
};

}  // namespace game::foundation
