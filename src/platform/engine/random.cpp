/*
 * Turns one 64-bit state into integers, floats and points. Each draw advances the state, so
 * results depend on the seed and on the order of calls.
 */
#include "platform/engine/random.h"

#include "platform/engine/runtime.h"

namespace platform::engine {
namespace {

template <class V>
V InsideUnitBall() {
    V point;
    do {
        // Redrawing points outside the ball keeps the spread even: (1, 1) has squared length 2 and
        // is rejected. The number of draws therefore varies.
        for (int i = 0; i < V::length(); ++i) point[i] = Random::Range(-1.f, 1.f);
    } while (glm::dot(point, point) > 1);
    return point;
}

}  // namespace

// SplitMix64: neighbouring seeds give unrelated streams.
std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int first, int end) {
    if (end <= first) return first;
    // Widened before subtracting, since the span can exceed int: -2147483648 to 2147483647 is
    // 4294967295.
    const std::uint64_t count = std::int64_t{end} - first;
    return static_cast<int>(first + static_cast<std::int64_t>(Bits() % count));
}

float RandomStream::Range(float least, float most) {
    constexpr float kLargest = (1 << 24) - 1;
    // The top 24 bits, 0 to 16777215, are exact in a float, so both bounds can come up.
    return std::lerp(least, most, static_cast<float>(Bits() >> 40) / kLargest);
}

RandomStream& Random::Stream() {
    return *Runtime::Current().FindService<RandomStream>();
}

Vec2 Random::InsideUnitCircle() {
    return InsideUnitBall<Vec2>();
}

Vec3 Random::InsideUnitSphere() {
    return InsideUnitBall<Vec3>();
}

}  // namespace platform::engine
