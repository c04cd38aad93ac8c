// The simulator's hunter: it walks to the nearest gem, fires at whoever comes near, and sometimes wanders off.
#pragma once

#include "game/prelude.h"

namespace game::modes::gem_hunter {

Routine GemSeeker();

}  // namespace game::modes::gem_hunter
