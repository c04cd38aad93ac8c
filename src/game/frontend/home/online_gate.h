// The checks in front of everything that needs the servers. One that fails has told the player why.
#pragma once

#include "game/prelude.h"

namespace game::frontend {

bool RequireNetwork();
// They are not under maintenance, and take this version.
bool RequireOpenServers();
// The energy for an online series.
bool RequireOnlineStamina();

// All three.
bool PassOnlineGate();

}  // namespace game::frontend
