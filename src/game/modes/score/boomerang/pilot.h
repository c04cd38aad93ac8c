// How a simulated person plays the boomerang targets.
#pragma once

#include "game/prelude.h"

namespace game::modes::boomerang {

// Throws, by the button or by a tap on the field, when the dial says it may and its boomerang would meet a stack on
// the way out or back: it leads each stack by its pace, leaves one alone whose next part is a bomb, and waits a moment
// when the bunny is about to come into its line. Its taps are a little late now and then.
Routine Thrower();

}  // namespace game::modes::boomerang
