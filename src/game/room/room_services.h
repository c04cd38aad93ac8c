// What a program needs in order to host, serve or join rooms.
#pragma once

#include "game/core/match/game.h"
#include "platform/engine/catalogue.h"

namespace game::room {

// Adds the waiting room and the games' scenes.
void RegisterRoomScenes(Catalogue& catalogue, const std::vector<Game>& games);

// Once on a device, after its data services: makes the network manager and what else outlives the room's scenes.
void StartRoomServices(std::vector<Game> games);

}  // namespace game::room
