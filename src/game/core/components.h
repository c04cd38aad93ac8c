// The match core's components that prefabs may name.
#pragma once

#include "game/prelude.h"

namespace game::core {

void RegisterComponents(ComponentTypes& types);

}  // namespace game::core
