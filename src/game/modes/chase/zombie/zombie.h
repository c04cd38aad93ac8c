// Zombie survival: keep away from the zombies, or hide in a tree for a while. Whoever is caught turns and hunts the
// rest, and the last one left wins.
#pragma once

#include "game/core/match/game.h"

namespace game::modes::zombie {

Game Definition();

}  // namespace game::modes::zombie
