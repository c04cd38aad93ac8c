// How a simulated person plays the gem hunt: carefully, and from what its screen shows.
#pragma once

#include "game/prelude.h"

namespace game::modes::gem_hunter {

Routine GemSeeker();

}  // namespace game::modes::gem_hunter
