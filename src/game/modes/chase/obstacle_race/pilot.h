// The simulator's runner. It freezes a human moment after the warning, runs again once the monster has turned back,
// and waits or swerves for what is in its way.
#pragma once

#include "game/prelude.h"

namespace game::modes::obstacle_race {

Routine WaryRunner();

}  // namespace game::modes::obstacle_race
