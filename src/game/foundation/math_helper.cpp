#include "game/foundation/math_helper.h"

namespace game::foundation {
namespace {

// Which side of the line from p2 to p3 the point p1 is on.
float sign(Vec3 p1, Vec3 p2, Vec3 p3) {
    return (p1.x - p3.x) * (p2.z - p3.z) - (p2.x - p3.x) * (p1.z - p3.z);
}

}  // namespace

bool MathHelper::PointInTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const auto [least, most] = std::minmax({sign(point, a, b), sign(point, b, c), sign(point, c, a)});
    return least >= 0 || most <= 0;
}

Vec3 MathHelper::GetPointInTriangle(Vec3 a, Vec3 b, Vec3 c) {
    Vec2 weights{Random::Value(), Random::Value()};
    if (weights.x + weights.y >= 1) weights = 1.f - weights;
    return a + weights.x * (b - a) + weights.y * (c - a);
}

std::vector<int> MathHelper::GetRandomIntList(int numNumber, int count) {
    std::vector<int> drawn;
    while (std::ssize(drawn) < std::min(numNumber, count)) {
        const int number = Random::Range(0, count);
        if (std::ranges::count(drawn, number) == 0) drawn.push_back(number);
    }
    return drawn;
}

}  // namespace game::foundation
