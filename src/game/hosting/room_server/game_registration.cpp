/*
 * Opens the room that the command line describes and reports it to the master while it waits. A
 * report is due every two seconds; the first one that finds a connection, a panel and a link to
 * the master registers the room, and later ones send only its player count and host. A game start
 * ends the reports, and the return to the room starts them again with a new registration. The flag
 * registedToMasterServer tells which of the two a report has to send.
 */
#include "game/hosting/room_server/game_registration.h"

#include "game/hosting/protocol/room_request.h"
#include "game/hosting/protocol/vantor_log.h"
#include "game/hosting/room_server/open_room.h"
#include "game/hosting/setup/vantor_args.h"
#include "game/room/lobby/room_panel_controller.h"
#include "game/room/session/vaded_network_manager.h"

namespace game::hosting {

void GameRegistration::Initialize(VantorClient& endpoint, ModuleManager&) {
    client = endpoint;
    GatherCmdArgs();
    // Comes before OpenRoom, so a room that fails the check throws before a port is taken.
    if (const auto fault = FindFault(SpawnRequestFor(room))) throw std::invalid_argument("no such room: " + *fault);
    Log::Info("Using vantor master server, Auto start server here");
    if (!OpenRoom(room, listenAddress)) throw NetworkError(fmt::format("cannot listen on port {}", room.networkPort));

    const auto manager = VadedNetworkManager::Instance();
    // Read back after the start, because this is the port that the registration gives to the
    // master.
    room.networkPort = manager->port;
    manager->currVantorRoomId = room.uniqueId;
    manager->onGameStart.Subscribe(this, &GameRegistration::GameStart);
    manager->onBackToRoomForReplay.Subscribe(this, &GameRegistration::RegisterWhenRePlay);
    // A master that has just been restarted must not list a room that is playing.
    endpoint.transport.onClientConnected.Subscribe(this, [this] {
        // An earlier link may have left the flag set, and a periodic report would then send a mere
        // status. Hence the registration is sent directly, whatever the flag says.
        if (reporting.IsRunning()) SendGameRegistrationToGameManager();
    });
    StartReporting();
}

void GameRegistration::GatherCmdArgs() {
    Log::Info("Gather args");
    const VantorArgs& args = VantorArgs::Instance();
    const int port = args.ExtractValueInt("-NetworkPort", 7777);
    // Checked while it is still an int: the cast below would turn 70000 into 4464 without a word,
    // and the room would open on a port nobody asked for.
    if (!std::in_range<std::uint16_t>(port)) throw std::invalid_argument(fmt::format("there is no port {}", port));
    room = {.networkAddress = args.ExtractValue("-NetworkAddress", "localhost"),
            .networkPort = static_cast<std::uint16_t>(port),
            .uniqueId = args.ExtractValue("-UniqueID"),
            .roomName = args.ExtractValue("-RoomName"),
            .roomCode = args.ExtractValue("-RoomCode"),
            .maxPlayers = args.ExtractValueInt("-MaxPlayers", VadedNetworkManager::kMostSeats),
            .password = args.ExtractValue("-Password"),
            .hostCostumeJson = args.ExtractValue("-HostCostumeJson"),
            .hostName = args.ExtractValue("-HostName"),
            .gameString = args.ExtractValue("-GameString"),
            .numBot = args.ExtractValueInt("-NumBot", 0)};
}

void GameRegistration::StartReporting() {
    // With the earlier repetition stopped, a second call cannot leave two of them reporting side
    // by side.
    reporting.Stop();
    reporting = InvokeRepeating(kReportInterval, kReportInterval, [this] { SendGameStatusToGameManager(); });
}

void GameRegistration::SendGameRegistrationToGameManager() {
    Log::Info("Send room info to master");
    // Must be set before the status is sent at the end. SendGameStatusToGameManager comes back
    // here while the flag is false, so the two would otherwise call each other without end.
    registedToMasterServer = true;
    const auto panel = RoomPanelController::Instance();
    // Once the lobby has a slot, its host replaces the one from the command line. The values stay
    // in the room's record, so a later registration without a panel still has them.
    if (panel && !panel->listRoomSlotData.listData.empty()) {
        room.hostName = panel->GetHostName();
        room.hostCostumeJson = panel->GetHostCostumeJson();
        Log::Info("New host costume json: {}", room.hostCostumeJson);
        Log::Info("New host name: {}", room.hostName);
    }
    Log::Info("[GameRegistration] - registering with master, id: {}, Room Name: {}, Host Name: {}", room.uniqueId,
              room.roomName, room.hostName);
    // The master only lists the room, so it is not told what opens it.
    const GameContainer shown = room.ForStrangers();
    // The player count is raised to at least 1 here, so a room whose count is still 0 registers
    // with 1. The status that follows carries the real sum.
    client->Send(RegisterGameMsg{.UniqueID = shown.uniqueId,
                                 .NetworkAddress = shown.networkAddress,
                                 .NetworkPort = shown.networkPort,
                                 .SceneName = GameScene,
                                 .HostName = shown.hostName,
                                 .MaxPlayers = shown.maxPlayers,
                                 .CurrentPlayers = std::max(shown.currentPlayers, 1),
                                 .RoomName = shown.roomName,
                                 .RoomCode = shown.roomCode,
                                 .Password = shown.password,
                                 .HostCostumeJson = shown.hostCostumeJson,
                                 .GameString = shown.gameString,
                                 .NumBot = shown.numBot});
    SendGameStatusToGameManager();
}

void GameRegistration::SendGameStatusToGameManager() {
    const int connections = NetworkServer::Instance().ConnectionCount();
    VantorLog::Info("NUm player: {}", connections);
    const auto panel = RoomPanelController::Instance();
    // An empty room sends no status, and the panel is needed for the host's name and costume
    // below.
    if (connections == 0 || !panel || !client->isConnected()) return;
    if (!registedToMasterServer) {
        Log::Info("Register to server ");
        // The registration ends with another call of this method, which then passes the test of
        // the flag and sends the status.
        return SendGameRegistrationToGameManager();
    }
    const auto manager = VadedNetworkManager::Instance();
    // Bots take seats like people do: 3 players and 2 bots are reported as 5.
    room.currentPlayers = manager->numPlayers() + manager->NumBot;
    client->Send(GameStatusMsg{.UniqueID = room.uniqueId,
                               .CurrentPlayers = room.currentPlayers,
                               .hostCostumeJson = panel->GetHostCostumeJson(),
                               .hostName = panel->GetHostName()});
}

void GameRegistration::GameStart() {
    // This also makes IsRunning false, so a link that comes back during the game does not list the
    // room again.
    reporting.Stop();
    client->Send(GameRoomStartMsg{.UniqueID = room.uniqueId});
}

void GameRegistration::RegisterWhenRePlay() {
    room.currentPlayers = 0;
    // Makes the next report a full registration; a status alone would not carry the room's
    // address, port and name.
    registedToMasterServer = false;
    StartReporting();
}

}  // namespace game::hosting
