// The checks in front of everything that needs the servers. One that fails has told the player why.
#pragma once

#include "game/prelude.h"

namespace game::frontend {

bool RequireNetwork();
// They are not under maintenance, and take this version.
bool RequireOpenServers();
// The energy for an online series.
bool RequireOnlineStamina();
// The servers that keep the rooms of people answer. Without them the game is offline, and every room has bots.
bool IsOnline();
// Offline, says that a room for friends needs the servers.
bool RequireRoomServers();
// A new room also needs them. When the game has servers that do not answer, says that they are being maintained.
bool RequireServersForARoom();

// All three.
bool PassOnlineGate();

}  // namespace game::frontend
