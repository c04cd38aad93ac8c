// How a room server opens its room, whichever back-end asked for it.
#pragma once

#include "game/data/records/game_container.h"

namespace game::hosting {

// Takes the room's seats, bots, games, password and code, and listens on its port of `address`. False, with an error in
// the log, when the port cannot be had.
[[nodiscard]] bool OpenRoom(const GameContainer& room, std::string address);

}  // namespace game::hosting
