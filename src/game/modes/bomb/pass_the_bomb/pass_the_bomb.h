// Pass the bomb: punch the burning bomb on to somebody else before it goes off, on an arena ringed by conveyor belts.
#pragma once

#include "game/core/match/game.h"

namespace game::modes::pass_the_bomb {

Game Definition();

}  // namespace game::modes::pass_the_bomb
