// An edge of an arena, for a bot that is chased toward it and flees along it rather than into it.
#pragma once

#include "game/prelude.h"

namespace game::modes {

struct EdgeBound {
    Vec3 baseVector{0};  // along the edge, on the ground

    // With `fromBotToThreat` at an angle a from the edge's way: that way turned by a/2 + 90 degrees when a is under 90,
    // else by a/2. A positive turn takes (0, 0, 1) toward (1, 0, 0).
    Vec3 CalculateDirectionForBot(Vec3 fromBotToThreat) const;
};

}  // namespace game::modes
