// Cut the wire: each turn a sloth cuts one of the bomb's nine wires, and everybody bets a shield on whether it is red.
#pragma once

#include "game/core/match/game.h"

namespace game::modes::cut_the_wire {

Game Definition();

}  // namespace game::modes::cut_the_wire
