// How a simulated person plays the boomerang targets.
#pragma once

#include "game/prelude.h"

namespace game::modes::boomerang {

// Throws when a pillar is about to cross its line, by the button or by a tap on the field, and now and then too
// early, too late or at nothing.
Routine Thrower();

}  // namespace game::modes::boomerang
