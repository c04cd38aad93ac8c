// The checks in front of everything that needs the servers. One that fails has told the player why.
#pragma once

#include "game/prelude.h"

namespace game::frontend {

bool RequireNetwork();

// A network, servers that take this version, and the energy for an online series.
bool PassOnlineGate();

}  // namespace game::frontend
