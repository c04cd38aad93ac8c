/*
 * Keeps one communicator for each back-end and forwards calls to the one that currServer names.
 * The constructor registers both, and SetDedicatedServer moves between them. Creating or joining a
 * real room first leaves its credential with VadedNetworkManager, and a join by record also sets
 * the current room; only then is the back-end called.
 */
#include "game/hosting/switch/dedicated_server_communication_manager.h"

#include "game/foundation/string_utils.h"
#include "game/hosting/fleet/game_lift_server_communicator.h"
#include "game/hosting/phone/vantor_server_communicator.h"
#include "game/hosting/setup/build_setup.h"
#include "game/room/fake/fake_list_room_manager.h"
#include "game/room/session/connect_time_counter_helper.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/engine/preferences.h"

namespace game::hosting {
namespace {

void HeadFor(const GameContainer& room) {
    CurrentRoomDataHolder::Instance().SetCurrentRoomData(room);
    VadedNetworkManager::Instance()->credential = room.Credential();
}

}  // namespace

DedicatedServerCommunicationManager::DedicatedServerCommunicationManager() {
    SetCommunicator(DedicatedServerType::VANTOR, std::make_unique<VanTorServerCommunicator>());
    SetCommunicator(DedicatedServerType::GAMELIFT, std::make_unique<GameLiftServerCommunicator>());
    // The back-end is looked up when the event fires, so the list comes from the one in use at
    // that moment.
    ConnectTimeCounterHelper::Instance().onGaveUp.Subscribe(this, [this] { ShowListRoom(true); });
}

void DedicatedServerCommunicationManager::SetCommunicator(DedicatedServerType serverType,
                                                          std::unique_ptr<IServerCommunication> communicator) {
    communicators[serverType] = std::move(communicator);
}

void DedicatedServerCommunicationManager::SetDedicatedServer(DedicatedServerType serverType, bool isClearOldList) {
    const std::string name = EnumName(serverType);
    // Checked before anything changes, so a throw leaves the current back-end and the stored
    // preference as they were.
    if (!communicators.contains(serverType)) throw std::invalid_argument("there is no room back-end " + name);
    Log::Info("Set server type: {}", name);
    currServer = serverType;
    Preferences::Instance().SetString(StringUtils::PLAYERPREFS_SERVER_TYPE, name);
    Preferences::Instance().Save();
    BuildSetup::Instance().SetVantorClient(serverType == DedicatedServerType::VANTOR);
    // This comes last because it asks Active(), which by now is the new back-end. A headless
    // device skips the list.
    if (!Runtime::Current().Options().headless) ShowListRoom(isClearOldList);
}

void DedicatedServerCommunicationManager::CreateRoom(const GameContainer& roomInfo) {
    VadedNetworkManager::Instance()->credential = roomInfo.Credential();
    Active().CreateRoom(roomInfo);
}

void DedicatedServerCommunicationManager::JoinRoom(const GameContainer& roomInfo) {
    // A fake room leaves before HeadFor and never reaches a back-end, so this method changes
    // neither the current room nor the credential for it.
    if (roomInfo.isFakeRoom) {
        Log::Info("Local fake room, get random game");
        return FakeListRoomManager::Join(roomInfo);
    }
    HeadFor(roomInfo);
    Active().JoinRoom(roomInfo);
}

// Passes on the id, address and port rather than the record, so the back-end's other JoinRoom
// overload handles it.
void DedicatedServerCommunicationManager::JoinRoomGamelift(const GameContainer& roomInfo) {
    HeadFor(roomInfo);
    JoinRoom(roomInfo.uniqueId, roomInfo.networkAddress, roomInfo.networkPort);
}

void DedicatedServerCommunicationManager::JoinRoom(const std::string& sessionId, const std::string& ip, int port) {
    Active().JoinRoom(sessionId, ip, port);
}

void DedicatedServerCommunicationManager::UpdateRoomAdditionalData(RoomAdditionalData status) {
    Log::Info("Update to game session {}- {}, {}, {}", status.numPlayer, status.numBot, status.newHostName,
              status.newHostCostumeJson);
    // The name is filled in after logging, so the log shows an empty name as it came while the
    // session gets "Host". `status` is a copy, so the caller's data stays unchanged.
    if (status.newHostName.empty()) status.newHostName = "Host";
    UpdateGameSession(status.ConvertToString());
}

}  // namespace game::hosting
