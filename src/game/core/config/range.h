// The bounds of a tuning value, such as a bot's delay.
#pragma once

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::core {

struct Range {
    float from = 0;
    float to = 0;

    float Draw() const { return Random::Range(from, to); }
};
BOOST_DESCRIBE_STRUCT(Range, (), (from, to))

}  // namespace game::core
