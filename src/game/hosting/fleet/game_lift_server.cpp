#include "game/hosting/fleet/game_lift_server.h"

#include "game/data/config/remote_config_sdk.h"
#include "game/hosting/protocol/room_request.h"
#include "game/hosting/room_server/open_room.h"
#include "game/hosting/setup/hosting_settings.h"
#include "game/hosting/setup/vantor_args.h"
#include "game/room/session/vaded_network_manager.h"

namespace game::hosting {
namespace {

// Data that is no room record gives an open room with no bots.
GameContainer RoomFor(const cloud::SessionStart& order) {
    GameContainer room;
    try {
        room = ParseJson<GameContainer>(order.privateData);
        Log::Info("Set num bot {}", room.numBot);
    } catch (const JsonError&) {
        // The error would quote the text, and so perhaps a password.
        Log::Error("The game session's data is no room");
    }
    room.uniqueId = order.session.id;
    room.networkPort = order.session.port;
    room.maxPlayers = order.session.maxPlayers;
    room.isFakeRoom = false;
    return room;
}

}  // namespace

void GameLiftServer::OnCreate() {
    FastSingleton::OnCreate();
    VadedNetworkManager::Instance()->onRoomClosed.Subscribe(this, &GameLiftServer::FinalizeServerProcessShutdown);
    const std::string token = VantorArgs::Instance().ExtractValue(cloud::kProcessTokenFlag);
    if (token.empty()) return Log::Error("InitSDK failure : the game-session service did not start this process");

    service.emplace(token);
    service->countPlayers = [] { return static_cast<int>(NetworkServer::Instance().ConnectionCount()); };
    service->onStartGameSession.Subscribe(this, &GameLiftServer::OnStartGameSession);
    service->onUpdateGameSession.Subscribe(this, [] { Log::Info("updateGameSession"); });
    service->onProcessTerminate.Subscribe(this, [this] {
        Log::Info("OnProcessTerminate");
        FinalizeServerProcessShutdown();
    });
    cloud::Connection::Instance().onConnectedChanged.Subscribe(this, &GameLiftServer::OnConnectedChanged);
    StartRoutine(IEProcessReady());
}

Routine GameLiftServer::IEProcessReady() {
    // A room must not open on values that are about to be replaced.
    co_await Until([] { return RemoteConfigSDK::Instance().loaded; });
    const auto tcpServerPort = static_cast<std::uint16_t>(Random::Range(kFirstPort, kLastPort + 1));
    Log::Info("TCP Port: {}", tcpServerPort);
    const cloud::Result<> ready = co_await service->ProcessReady(tcpServerPort);
    if (!ready) {
        Log::Error("ProcessReady failure : {}", ready.GetError().message);
        co_return FinalizeServerProcessShutdown();
    }
    Log::Info("ProcessReady success., start server");
    if (VantorArgs::Instance().IsProvided("-IsLocal")) {
        Log::Info("Run local");
    } else {
        Log::Info("Gamelift server start, port: {}", tcpServerPort);
    }
}

void GameLiftServer::OnStartGameSession(const cloud::SessionStart& order) {
    const cloud::GameSession& session = order.session;
    Log::Info("ActivateGameSession{}, game data: {}, id: {}", session.port, Json(session.data).Dump(), session.id);
    gameSessionId = session.id;
    originMaxPlayers = session.maxPlayers;

    const GameContainer room = RoomFor(order);
    const std::optional<std::string> fault = FindFault(SpawnRequestFor(room));
    if (fault) Log::Error("There can be no such room: {}", *fault);
    if (fault || !OpenRoom(room, ServerHostConfig::Current().address)) return FinalizeServerProcessShutdown();
    // Not before: its maker connects only once.
    service->ActivateGameSession();
}

void GameLiftServer::OnConnectedChanged(bool isConnected) {
    // A room plays on without the service, but no session will come to a process that has lost it.
    if (!isConnected && gameSessionId.empty()) FinalizeServerProcessShutdown();
    if (isConnected && !roomStatus.empty()) StartRoutine(IEUpdateGameSession());
}

void GameLiftServer::UpdateGameSession(std::string additionalData) {
    Log::Info("Update game session, additional data: {}", additionalData);
    roomStatus = std::move(additionalData);
    StartRoutine(IEUpdateGameSession());
}

Routine GameLiftServer::IEUpdateGameSession() {
    const auto status = RoomAdditionalData::ParseRoomAdditionalData(roomStatus);
    if (!status || !service) co_return;
    const int maxPlayers = originMaxPlayers - status->numBot;
    Log::Info("New max player: {}", maxPlayers);
    Log::Info("Update for gamession id: {}", gameSessionId);
    const auto updated = co_await service->UpdateGameSession(gameSessionId, roomStatus, maxPlayers);
    updated ? Log::Info("New game session data: {}", updated->name) : Log::Error("{}", updated.GetError().message);
}

void GameLiftServer::FinalizeServerProcessShutdown() {
    if (!std::exchange(isShuttingDown, true)) StartLastingRoutine(IEShutDown());
}

Routine GameLiftServer::IEShutDown() {
    Log::Info("GameLiftServer.FinalizeServerProcessShutdown");
    cloud::Result<> ended = cloud::Error{cloud::ErrorCode::Unavailable, "The service did not start this process."};
    if (service) ended = co_await service->ProcessEnding();
    if (ended) {
        Log::Info("FinalizeServerProcessShutdown: GAME SESSION TERMINATED");
    } else {
        Log::Error("FinalizeServerProcessShutdown: GAME SESSION TERMINATION FAILED. ProcessEnding() returned {}",
                   ended.GetError().message);
    }
    Runtime::Current().RequestQuit();
}

}  // namespace game::hosting
