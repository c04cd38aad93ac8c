// The simulator's survivor. It keeps away from the nearest zombie, hides in a tree when one is close, and once it
// has turned it chases the nearest one still human.
#pragma once

#include "game/prelude.h"

namespace game::modes::zombie {

Routine Survivor();

}  // namespace game::modes::zombie
