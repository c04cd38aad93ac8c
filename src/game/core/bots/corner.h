// A corner of an arena, and the way out of it for a bot that is being chased.
#pragma once

#include "game/prelude.h"

namespace game::core {

struct Corner {
    Vec3 baseVector{0};  // along one wall; a quarter turn to the right leads along the other
    Ref<Object> transform;

    // Leans toward the wall that the chaser is further from.
    Vec3 CalculateDirectionForBot(Vec3 fromBotToZombie) const;
};

}  // namespace game::core
