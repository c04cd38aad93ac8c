// The small visual behaviours, for prefabs to name.
#pragma once

#include "game/prelude.h"

namespace game::core {

void RegisterDecor(ComponentTypes& types);

}  // namespace game::core
