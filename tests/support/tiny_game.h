// The least that a mode can be, for tests of everything around the modes.
#pragma once

#include "game/core/match/game.h"

namespace support {

// After the countdown everybody stands until the clock runs out, four seconds later. The highest `visualScore` on the
// server wins, so left alone they place in the order they joined: people first.
game::Game TinyGame();

}  // namespace support
