// The analytics names of each mini-game.
#pragma once

#include "game/core/match/game_enum.h"

namespace game::core {

struct ModeEvents {
    // Throws for a value that is no GameEnum.
    static const ModeEvents& Of(GameEnum game);

    const char* start;  // null, like `end`, for a mode that logs none
    const char* end;
    const char* firstPass;
    const char* quit;
    const char* death;
    const char* roomMark;      // set to 1 in the event of a room that plays it
    const char* trainingPick;  // null for a mode that training does not offer
};

}  // namespace game::core
