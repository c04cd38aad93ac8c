// The simulator's gambler, who taps at any moment, in and out of turn, and sometimes twice.
#pragma once

#include "game/prelude.h"

namespace game::modes::cut_the_wire {

Routine Gambler();

}  // namespace game::modes::cut_the_wire
