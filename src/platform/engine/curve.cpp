/*
 * Computes eased progress and smooth keyed curves. The eases are built from a few slow-starting
 * shapes, which Out and InOut mirror or join. A curve checks its keys once, on construction, and
 * Evaluate then relies on their order to find the two keys around a time and blend them using the
 * slopes at both.
 */
#include "platform/engine/curve.h"

#include <numbers>

#include "platform/engine/json_mapping.h"

namespace platform::engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each of these starts slowly; mirrored, it ends slowly.
using Shape = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Expo(float t) {
    // At 0 this gives 2^-10, about 0.001, and not 0; Eased answers both ends itself, so a path
    // still starts at exactly 0.
    return std::exp2(10 * (t - 1));
}

float Back(float t) {
    constexpr float kPull = 1.70158f;  // overshoots by a tenth
    // Dips below 0 before rising: at t = 0.5 it is 0.25 * (1.35079 - 1.70158), about -0.088.
    return t * t * ((kPull + 1) * t - kPull);
}

float Out(Shape shape, float t) {
    // Turns the shape by half a circle: Quad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
    return 1 - shape(1 - t);
}

float InOut(Shape shape, float t) {
    // Two half-size copies meet at (0.5, 0.5): with Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    // clang-format off
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InExpo: return Expo(t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
    }
    // clang-format on
    return t;
}

Curve::Curve(std::vector<Key> points) : keys(std::move(points)) {
    // Finds a key whose time is not below the next one's. Equal times are refused too, as SlopeAt
    // and Evaluate divide by the difference.
    if (std::ranges::adjacent_find(keys, std::greater_equal{}, &Key::time) != keys.end()) {
        throw std::invalid_argument("the times of a curve must rise");
    }
}

// Needs at least two keys, which holds because Evaluate asks only when the time lies between two
// of them.
float Curve::SlopeAt(std::size_t index) const {
    const auto slopeAfter = [&](std::size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    if (index == 0) return slopeAfter(0);
    if (index + 1 == keys.size()) return slopeAfter(index - 1);
    // The harmonic mean is what keeps the line from overshooting.
    const float before = slopeAfter(index - 1), after = slopeAfter(index);
    // Slopes of 1 and 3 give 1.5, nearer the gentler one. Where the line turns or is flat on one
    // side the slope is 0, which also keeps the divisor from being 0.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key later than `time`. A time exactly on a key makes that key `from`, with t = 0,
    // and so yields its value.
    const std::size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;

    const Key &from = keys[next - 1], &to = keys[next];
    const float span = to.time - from.time, t = (time - from.time) / span;
    // Adds the slopes at both ends to the level-ended blend below. For the keys (0, 0) and (1, 10)
    // both slopes are 10, and time 0.25 gives 1.5625 + 0.9375 = 2.5, a straight line.
    const float bend = t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
    return std::lerp(from.value, to.value, t * t * (3 - 2 * t)) + span * bend;
}

void ReadJson(const JsonCursor& json, Curve& curve) {
    std::vector<Curve::Key> keys;
    for (const auto [time, value] : json.As<std::vector<std::array<float, 2>>>()) keys.push_back({time, value});
    try {
        // Assigned only once the constructor has accepted the keys, so a failure leaves `curve` as
        // it was.
        curve = Curve(std::move(keys));
    } catch (const std::invalid_argument& error) {
        json.Fail(error.what());
    }
}

}  // namespace platform::engine
