// The simulator's player. It keeps away from the bomb, and while it holds it chases the nearest rival and punches.
#pragma once

#include "game/prelude.h"

namespace game::modes::pass_the_bomb {

Routine HotPotato();

}  // namespace game::modes::pass_the_bomb
