// Kick the bomb: a boss throws bombs into a walled yard, and the last one not blown up wins. Kick the bombs away, and
// kick your rivals into a daze.
#pragma once

#include "game/core/match/game.h"

namespace game::modes::kick_the_bomb {

Game Definition();

}  // namespace game::modes::kick_the_bomb
