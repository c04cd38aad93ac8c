// The results that the end-of-series board announces.
#pragma once

#include "game/prelude.h"

namespace game::data {

struct GameEventTracker {
    static GameEventTracker& Instance() { return Service<GameEventTracker>(); }

    Event<> OnPlayerCompleteGame;
    Event<> OnPlayerCompleteMultiplayerGame;
    Event<> OnPlayerWin;
};

}  // namespace game::data
