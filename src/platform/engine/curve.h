// The shapes that a value can take over time: named eases and keyed curves.
#pragma once

#include <vector>

#include "platform/engine/describe.h"

namespace platform::engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                    InExpo, OutExpo, InBack, OutBack, InOutBack)

// Maps [0, 1] onto a path from 0 to 1, which some eases overshoot.
float Eased(Ease ease, float t);

// A smooth line through keys that never overshoots them, level before the first and after the last.
// In JSON it is [[time, value], ...].
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    Curve() = default;
    // Throws unless the times rise.
    Curve(std::vector<Key> keys);
    Curve(std::initializer_list<Key> keys) : Curve(std::vector(keys)) {}

    // An empty curve is 0 everywhere.
    float Evaluate(float time) const;
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }
    bool IsEmpty() const { return keys.empty(); }

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> keys;
};

void ReadJson(const JsonCursor& json, Curve& curve);

}  // namespace platform::engine
