// Geometry on the ground plane, and random picks.
#pragma once

#include "game/prelude.h"

namespace game::foundation {

struct MathHelper {
    // About the up axis: a positive angle turns +z toward +x.
    static Vec3 RotateVector(Vec3 vector, float angle) { return AngleAxis(angle, kUp) * vector; }
    static float ConvertAngleToPositive(float angle) { return angle < 0 ? angle + 360 : angle; }

    // Seen from above, with the edges counted in.
    static bool PointInTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c);
    // A uniformly random one.
    static Vec3 GetPointInTriangle(Vec3 a, Vec3 b, Vec3 c);

    // `numNumber` different integers of [0, count) in random order, or as many as there are.
    static std::vector<int> GetRandomIntList(int numNumber, int count);
};

}  // namespace game::foundation
