// How a simulated person steals boxes: to the nearest box it may take, and home with it.
#pragma once

#include "game/prelude.h"

namespace game::modes::box_stealing {

Routine GreedyThief();

}  // namespace game::modes::box_stealing
