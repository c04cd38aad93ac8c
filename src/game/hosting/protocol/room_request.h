// What a stranger may ask for in a new room, on either back-end.
#pragma once

#include "game/hosting/protocol/master_messages.h"

namespace game::hosting {

// It keeps a whole room list within one packet.
inline constexpr std::size_t kLongestRoomText = 256;

RequestSpawnStartMsg SpawnRequestFor(const GameContainer& room);

// Why no such room may be opened. The reason quotes nothing of the request.
std::optional<std::string> FindFault(const RequestSpawnStartMsg& request);

}  // namespace game::hosting
