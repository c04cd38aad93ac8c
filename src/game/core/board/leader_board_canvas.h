// Holds the board between games and the board at the series' end.
#pragma once

#include "game/core/foundation/singleton.h"

namespace game::core {

class LeaderBoardCanvas : public FastSingleton<LeaderBoardCanvas> {
public:
    // The show between games is running. The server moves on once this has been set and cleared.
    bool IsCalculatingLeaderBoard = false;
};

}  // namespace game::core
