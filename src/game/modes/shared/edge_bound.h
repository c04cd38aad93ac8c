// An edge of an arena, and the way along it for a bot that is chased toward it.
#pragma once

#include "game/prelude.h"

namespace game::modes {

struct EdgeBound {
    Vec3 baseVector{0};  // along the edge, on the ground

    // `fromBotToThreat` on the ground. A chaser well in front sends it back along the edge, one behind sends it on.
    Vec3 CalculateDirectionForBot(Vec3 fromBotToThreat) const;
};

}  // namespace game::modes
