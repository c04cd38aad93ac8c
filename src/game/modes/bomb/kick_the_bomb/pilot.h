// The simulator's player: it keeps away from bombs about to go off, kicks the near ones away from itself, and now and
// then wanders.
#pragma once

#include "game/prelude.h"

namespace game::modes::kick_the_bomb {

Routine CarefulKicker();

}  // namespace game::modes::kick_the_bomb
