/*
 * Carries out the game's room requests by way of the master server. Listing and creating go
 * through ClientGameManager and need its link to be up, while joining a listed room goes straight
 * to that room's port on the configured host. Joins by game session are turned down with a notice.
 */
#include "game/hosting/phone/vantor_server_communicator.h"

#include "game/data/local/core_data.h"
#include "game/hosting/phone/client_game_manager.h"
#include "game/hosting/protocol/room_request.h"
#include "game/hosting/setup/hosting_settings.h"
#include "game/hosting/switch/dedicated_server_communication_manager.h"
#include "game/kit/notification_controller.h"
#include "game/room/session/connect_time_counter_helper.h"
#include "game/room/session/vaded_network_manager.h"

namespace game::hosting {
namespace {

constexpr float kJoinTimeout = 5;

}  // namespace

// There may be no module at all, or one whose link is down. GetListRoom and CreateRoom use
// Instance() unchecked because they ask this first.
bool VanTorServerCommunicator::CanConnectToServer() const {
    const auto module = ClientGameManager::Instance();
    return module && module->IsConnected();
}

// Tells whether an address is configured, not whether anything answers there.
bool VanTorServerCommunicator::HasServers() const {
    return !ServerHostConfig::Current().HostForPhones().empty();
}

Future<RoomList> VanTorServerCommunicator::GetListRoom() {
    if (CanConnectToServer()) return ClientGameManager::Instance()->SendGetGameListMsg();
    Log::Info("not connected, show fake list room");
    DedicatedServerCommunicationManager::Instance().onShowListRoom(std::nullopt);
    // The future is already settled, so a caller who waits on it goes on at once with no list.
    return Future<RoomList>::Resolved(std::nullopt);
}

void VanTorServerCommunicator::CreateRoom(const GameContainer& roomInfo) {
    if (!CanConnectToServer()) return NotificationController::Instance()->ShowConnectionError();
    RequestSpawnStartMsg request = SpawnRequestFor(roomInfo);
    // SpawnRequestFor leaves this at false, as the choice comes from the device's settings and not
    // from the room.
    request.UsingGamelift = HostingSettings::Current().usingGameLiftServer;
    ClientGameManager::Instance()->SendRequestSpawnStart(request);
}

void VanTorServerCommunicator::JoinRoom(const GameContainer& roomInfo) {
    ConnectTimeCounterHelper::Instance().StartConnect(roomInfo.uniqueId, kJoinTimeout, ConnectType::JOIN_ROOM);
    // Just the port is taken from the room. The address is the configured one, whatever
    // networkAddress the room was listed with.
    VadedNetworkManager::Instance()->JoinOnPort(ServerHostConfig::Current().HostForPhones(), roomInfo.networkPort,
                                                false);
    CoreData::Instance().gameConfig.gameRoomId = roomInfo.uniqueId;
}

void VanTorServerCommunicator::JoinGameSession(const GameSession&) {
    Log::Info("Vantor client join room");
    NotificationController::Instance()->ShowCantJoinRoom();
}

void VanTorServerCommunicator::JoinRoom(const std::string&, const std::string&, int) {
    NotificationController::Instance()->ShowCantJoinRoom();
}

}  // namespace game::hosting
