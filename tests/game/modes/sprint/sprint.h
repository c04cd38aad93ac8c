// A dash to a line twenty metres ahead, in which the first across wins: the least that a mode in a folder of its own
// can be. No catalogue lists it; its tests give it one of its own.
#pragma once

#include "game/core/match/game.h"

namespace game::modes::sprint {

Game Definition();

}  // namespace game::modes::sprint
