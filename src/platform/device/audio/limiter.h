// Keeps many loud sounds at once from clipping, by ducking the whole mix for a moment.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace platform::device {

class Limiter {
public:
    static constexpr float kCeiling = 0.95f;

    void Process(std::span<float> samples) {
        for (float& sample : samples) {
            level = std::max({kCeiling, level * kRecovery, std::abs(sample)});
            sample *= kCeiling / level;
        }
    }

private:
    static constexpr float kRecovery = 0.99997f;  // a sample: half the level in a quarter of a second

    float level = kCeiling;
};

}  // namespace platform::device
