// Turns game sessions into the room list.
#pragma once

#include "game/data/records/game_container.h"

namespace game::hosting {

// The rooms that wait for players. A session that is playing, stale or unreadable is left out.
std::vector<GameContainer> RoomsOf(const std::vector<cloud::GameSession>& sessions);

}  // namespace game::hosting
