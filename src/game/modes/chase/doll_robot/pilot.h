// The simulator's runner. It watches the sign, lets go a human moment after it turns red, and swerves round what is
// ahead.
#pragma once

#include "game/prelude.h"

namespace game::modes::doll_robot {

Routine CarefulRunner();

}  // namespace game::modes::doll_robot
