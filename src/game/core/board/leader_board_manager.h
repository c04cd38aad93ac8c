// Opens the boards after a game, and with that advances the series. Every game scene has one.
#pragma once

#include "game/core/foundation/singleton.h"

namespace game::core {

class LeaderBoardManager : public FastSingleton<LeaderBoardManager> {
public:
    void ShowLeaderBoard();
    void ShowEndGameLeaderBoard();
};

}  // namespace game::core
