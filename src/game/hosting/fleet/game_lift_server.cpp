/*
 * Takes a process that the game-session service started from its first report to its exit.
 * OnCreate builds `service` only when the process was given a token, so the routines that call it
 * test for it first. IEProcessReady reports a port and a log file, and OnStartGameSession then
 * opens the room and activates the session. From there each new room status becomes the session's
 * name and player limit. `gameSessionId` doubles as the sign that a session has come, and the ways
 * to the end meet in FinalizeServerProcessShutdown, which acts once.
 */
#include "game/hosting/fleet/game_lift_server.h"

#include <cstdlib>
#include <filesystem>

#include "game/data/config/remote_config_sdk.h"
#include "game/hosting/protocol/room_request.h"
#include "game/hosting/room_server/open_room.h"
#include "game/hosting/setup/hosting_settings.h"
#include "game/room/session/vaded_network_manager.h"

namespace game::hosting {
namespace {

// The result used wherever `service` is empty, so that a caller gets a failed answer instead of
// waiting for one.
const cloud::Error kNotOfTheFleet{cloud::ErrorCode::Unavailable, "The service did not start this process."};

// Data that is no room record gives an open room with no bots.
GameContainer RoomFor(const cloud::SessionStart& order) {
    GameContainer room;
    try {
        // A parse that throws leaves `room` as it was built, and the fields below are still filled
        // in.
        room = ParseJson<GameContainer>(order.privateData);
        Log::Info("Set num bot {}", room.numBot);
    } catch (const JsonError&) {
        // The error would quote the text, and so perhaps a password.
        Log::Error("The game session's data is no room");
    }
    // Set after the parse, so the session's own id, port and limit replace whatever the maker's
    // data said about them.
    room.uniqueId = order.session.id;
    room.networkPort = order.session.port;
    room.maxPlayers = order.session.maxPlayers;
    room.isFakeRoom = false;
    return room;
}

}  // namespace

void GameLiftServer::OnCreate() {
    FastSingleton::OnCreate();
    // Subscribed before the token is looked at, so a process without a token also quits when its
    // room closes.
    VadedNetworkManager::Instance()->onRoomClosed.Subscribe(this, &GameLiftServer::FinalizeServerProcessShutdown);
    const std::string token = VantorArgs::Instance().ExtractValue(cloud::kProcessTokenFlag);
    if (token.empty()) return Log::Error("InitSDK failure : the game-session service did not start this process");

    // The object has to exist before the handlers below can be attached to it, and they must be in
    // place before IEProcessReady reports the process as ready.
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
    // This port goes into the ready report. The room itself takes its port from the session that
    // arrives later, in RoomFor.
    const auto tcpServerPort = static_cast<std::uint16_t>(Random::Range(kFirstPort, kLastPort + 1));
    Log::Info("TCP Port: {}", tcpServerPort);
    const cloud::Result<> ready = co_await service->ProcessReady(tcpServerPort, {LogPathOf(VantorArgs::Instance())});
    if (!ready) {
        Log::Error("ProcessReady failure : {}", ready.GetError().message);
        // A process that could not report itself would get no session, so it ends rather than
        // idle.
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
    // Stored before the room opens. From here on a lost connection no longer ends the process,
    // because OnConnectedChanged does so only while this id is empty.
    gameSessionId = session.id;
    // Kept unchanged as the base from which IEUpdateGameSession takes the bots off.
    originMaxPlayers = session.maxPlayers;

    const GameContainer room = RoomFor(order);
    // The request is checked before a room is opened from it. A fault or a failed opening ends the
    // process, and the session is never activated.
    const std::optional<std::string> fault = FindFault(SpawnRequestFor(room));
    if (fault) Log::Error("There can be no such room: {}", *fault);
    if (fault || !OpenRoom(room, ServerHostConfig::Current().address)) return FinalizeServerProcessShutdown();
    // Not before: its maker connects only once.
    service->ActivateGameSession();
}

void GameLiftServer::OnConnectedChanged(bool isConnected) {
    // A room plays on without the service, but no session will come to a process that has lost it.
    if (!isConnected && gameSessionId.empty()) FinalizeServerProcessShutdown();
    // The last status is sent again after a reconnect, since an update made during the outage may
    // not have arrived. An empty text means that nothing has been reported yet.
    if (isConnected && !roomStatus.empty()) StartRoutine(IEUpdateGameSession());
}

void GameLiftServer::UpdateGameSession(std::string additionalData) {
    Log::Info("Update game session, additional data: {}", additionalData);
    // Stored first, because the routine reads this member and a later reconnect sends it again.
    roomStatus = std::move(additionalData);
    StartRoutine(IEUpdateGameSession());
}

Routine GameLiftServer::IEUpdateGameSession() {
    const auto status = RoomAdditionalData::ParseRoomAdditionalData(roomStatus);
    // A text that does not parse is not sent, and neither is anything from a process without
    // `service`.
    if (!status || !service) co_return;
    // Always counted from the original limit, so repeated updates do not add up: with a limit of
    // 10, a report of 3 bots gives 7 and a following one of 4 bots gives 6, not 3.
    const int maxPlayers = originMaxPlayers - status->numBot;
    Log::Info("New max player: {}", maxPlayers);
    Log::Info("Update for gamession id: {}", gameSessionId);
    // The whole status text travels as the session's name, which is where the room list reads it
    // back.
    const auto updated = co_await service->UpdateGameSession(gameSessionId, roomStatus, maxPlayers);
    updated ? Log::Info("New game session data: {}", updated->name) : Log::Error("{}", updated.GetError().message);
}

// Port 7001 with -isProd and -linux gives /local/game/logs/7001/server.log. The flag -linux counts
// only together with -isProd; alone it leads to the home folder.
std::string GameLiftServer::LogPathOf(const VantorArgs& arguments, std::optional<std::uint16_t> portFolder) {
    const std::string folder = portFolder ? std::to_string(*portFolder) : "";
    if (arguments.IsProvided("-isProd") && arguments.IsProvided("-linux")) {
        return portFolder ? "/local/game/logs/" + folder + "/server.log" : "/local/game/logs/server.log";
    }
    if (arguments.IsProvided("-isProd")) {
        return portFolder ? R"(C:\game\logs\)" + folder + R"(\server.log)" : R"(C:\game\logs\server.log)";
    }
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the working directory.
    const std::filesystem::path logs = std::filesystem::path(home && *home ? home : ".") / ".romp" / "logs";
    return ((portFolder ? logs / folder : logs) / "server.log").string();
}

cloud::Answer<cloud::PlayerSession> GameLiftServer::AcceptPlayerSession(std::string playerSessionId) {
    if (!service) return cloud::Answer<cloud::PlayerSession>::Resolved(kNotOfTheFleet);
    return service->AcceptPlayerSession(std::move(playerSessionId));
}

cloud::Answer<> GameLiftServer::RemovePlayerSession(std::string playerSessionId) {
    // The routine gets its own copy of this answer, and resolving that one also settles the one
    // returned here.
    const cloud::Answer<> removed;
    StartRoutine(IERemovePlayerSession(std::move(playerSessionId), removed));
    return removed;
}

Routine GameLiftServer::IERemovePlayerSession(std::string playerSessionId, cloud::Answer<> removed) {
    Log::Info("RemovePlayerSession for player session id: {}", playerSessionId);
    // Starts as the failure, so without `service` the code below needs no separate path.
    cloud::Result<> outcome = kNotOfTheFleet;
    if (service) outcome = co_await service->RemovePlayerSession(std::move(playerSessionId));
    if (outcome) {
        Log::Info("PLAYER SESSION REMOVED");
    } else if (!service || cloud::IsOutOfReach(outcome.GetError())) {
        // The call never got an answer.
        Log::Error("PLAYER SESSION REMOVE FAILED. RemovePlayerSession() exception \n{}", outcome.GetError().message);
    } else {
        Log::Error("PLAYER SESSION REMOVE FAILED. RemovePlayerSession() returned {}", outcome.GetError().message);
    }
    // Resolved on success and on failure alike, or the caller would wait forever. It comes last
    // because the move empties the outcome that the log lines read.
    removed.Resolve(std::move(outcome));
}

void GameLiftServer::FinalizeServerProcessShutdown() {
    // The exchange sets the flag and yields its old value, so the first call alone starts the
    // routine. Repeats are normal: a closed room, a terminate order and OnQuit can all follow one
    // another.
    if (!std::exchange(isShuttingDown, true)) StartLastingRoutine(IEShutDown());
}

Routine GameLiftServer::IEShutDown() {
    Log::Info("GameLiftServer.FinalizeServerProcessShutdown");
    cloud::Result<> ended = kNotOfTheFleet;
    if (service) ended = co_await service->ProcessEnding();
    if (ended) {
        Log::Info("FinalizeServerProcessShutdown: GAME SESSION TERMINATED");
    } else {
        Log::Error("FinalizeServerProcessShutdown: GAME SESSION TERMINATION FAILED. ProcessEnding() returned {}",
                   ended.GetError().message);
    }
    // Reached whether or not the service confirmed the end, so a failed call does not keep the
    // process alive.
    Runtime::Current().RequestQuit();
}

}  // namespace game::hosting
