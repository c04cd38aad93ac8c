/*
 * Puts the room into the shared state and the network manager, then starts the server, which comes
 * last because seats, address and port have to be set by then.
 */
#include "game/hosting/room_server/open_room.h"

#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"

namespace game::hosting {

bool OpenRoom(const GameContainer& room, std::string address) {
    auto& state = CurrentRoomDataHolder::Instance();
    state.SetCurrentRoomData(room);
    // Follows SetCurrentRoomData because it depends on the state's list of games: an empty list
    // makes it a random game.
    state.roomType = state.listGame.empty() ? RoomType::RANDOM_GAME : RoomType::SELECT_GAME;

    const auto manager = VadedNetworkManager::Instance();
    manager->SetMaxConnectionWhenStart(room.maxPlayers);
    manager->listenAddress = std::move(address);
    manager->port = room.networkPort;
    return manager->StartServer();
}

}  // namespace game::hosting
