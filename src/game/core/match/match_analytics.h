// What a player's device reports about a match.
#pragma once

#include "game/core/match/game_enum.h"

namespace game::core {

struct MatchAnalytics {
    static void SessionStarted(GameEnum game);
    static void SessionEnded(GameEnum game);
    static void FireEventQuitGame(GameEnum gameCalled);
};

}  // namespace game::core
