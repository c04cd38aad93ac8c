/*
 * Carries out the player's room actions on game sessions: it searches them for the list, has new
 * ones placed, and connects to the address of the one chosen. The actions fetch their client
 * through Client(), and having none is handled like a request that failed. Creating and joining
 * both finish in Connect. UpdateGameSession belongs to the other side, the room server, and passes
 * the text on to GameLiftServer.
 */
#include "game/hosting/fleet/game_lift_server_communicator.h"

#include "game/data/cloud/room_database.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/hosting/fleet/game_lift_server.h"
#include "game/hosting/fleet/session_list.h"
#include "game/hosting/switch/dedicated_server_communication_manager.h"
#include "game/kit/notification_controller.h"
#include "game/room/session/connect_time_counter_helper.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/cloud/connection.h"

namespace game::hosting {
namespace {

constexpr float kCreateTimeout = 7;
constexpr float kJoinTimeout = 5;

void Connect(const std::string& sessionId, const std::string& ip, std::uint16_t port, ConnectType type) {
    // Creating gets the longer limit, 7 against 5 for joining.
    const float timeout = type == ConnectType::CREATE_ROOM ? kCreateTimeout : kJoinTimeout;
    // The timer starts before the attempt, so the whole attempt falls under the limit.
    ConnectTimeCounterHelper::Instance().StartConnect(sessionId, timeout, type);
    VadedNetworkManager::Instance()->JoinOnPort(cloud::GameSessions::HostOf(ip), port, false);
}

}  // namespace

// Builds the client on the first call after the configuration has loaded, then returns the same
// one. If the text does not parse or the client cannot be built, the catch gives null and the
// member stays empty, so the next call tries again.
const GameLiftClient* GameLiftServerCommunicator::Client() try {
    const RemoteConfigSDK& configuration = RemoteConfigSDK::Instance();
    if (!gameLiftClient && configuration.loaded) {
        gameLiftClient.emplace(ParseJson<GameLiftConfig>(configuration.GameLift_Config()).clientConfig);
    }
    return gameLiftClient ? &*gameLiftClient : nullptr;
} catch (const std::exception& error) {
    Log::Error("CreateGameLiftClient: {}", error.what());
    return nullptr;
}

bool GameLiftServerCommunicator::HasServers() const {
    return !cloud::Connection::Instance().GetEndpoint().host.empty();
}

void GameLiftServerCommunicator::ShowListRoom(bool isClearOldList) {
    const auto& show = DedicatedServerCommunicationManager::Instance().onShowListRoom;
    // With nobody listening, no search is sent.
    if (!show.HasSubscribers()) return;
    // The empty list clears the display at once, and the rooms follow when the search is answered.
    if (isClearOldList) show(std::vector<GameContainer>{});
    GetListRoom().Then(this, std::cref(show));
}

Future<RoomList> GameLiftServerCommunicator::GetListRoom() {
    const Future<RoomList> list;
    StartRoutine([this, list]() -> Routine { list.Resolve(co_await ReadListRoom()); });
    return list;
}

Task<RoomList> GameLiftServerCommunicator::ReadListRoom() {
    // Stays empty both without a client and after a failed search. The caller then gets no list at
    // all, which differs from a list with no rooms in it.
    std::optional<std::vector<cloud::GameSession>> sessions;
    if (Client()) sessions = co_await Client()->GetAllGameSessionAsync();
    if (!sessions) {
        Log::Info("Exception failed to get list room : the game sessions cannot be searched");
        co_return std::nullopt;
    }
    // Set by an answered search even when it found no sessions, and not taken back by a later
    // failure.
    canConnectToServer = true;
    co_return RoomsOf(*sessions);
}

void GameLiftServerCommunicator::CreateRoom(const GameContainer& roomInfo) {
    StartRoutine(CreateRoomByPlacement(roomInfo));
}

// Takes the room by value, because the routine goes on after CreateRoom's reference may have
// ended. IEJoin takes its strings by value for the same reason.
Routine GameLiftServerCommunicator::CreateRoomByPlacement(GameContainer roomInfo) {
    std::optional<cloud::GameSession> session;
    if (Client()) session = co_await Client()->CreateGameSessionPlacementAsync(roomInfo);
    if (!session) {
        Log::Error("Failed to create room");
        co_return NotificationController::Instance()->ShowNotice("Can't connect to server!");
    }
    Log::Info("Game session created.");
    Log::Info("CLIENT CONNECT INFO: {}, {}", session->ipAddress, session->port);
    // Connecting and saving both need the address and id of the placed session, so they come after
    // the check above.
    Connect(session->id, session->ipAddress, session->port, ConnectType::CREATE_ROOM);
    RoomDatabase::SaveGameContainer(roomInfo, session->ipAddress, session->port, session->id);
    CurrentRoomDataHolder::Instance().gameliftSessionId = session->id;
}

void GameLiftServerCommunicator::JoinRoom(const GameContainer& roomInfo) {
    // A room that carries no session is passed on as a default one, and IEJoin's check decides
    // about it.
    JoinGameSession(roomInfo.gameSession.value_or(GameSession{}));
}

void GameLiftServerCommunicator::JoinGameSession(const GameSession& gameSession) {
    JoinRoom(gameSession.id, gameSession.ipAddress, gameSession.port);
}

void GameLiftServerCommunicator::JoinRoom(const std::string& sessionId, const std::string& ip, int port) {
    StartRoutine(IEJoin(sessionId, ip, static_cast<std::uint16_t>(port)));
}

Routine GameLiftServerCommunicator::IEJoin(std::string sessionId, std::string ip, std::uint16_t port) {
    std::optional<cloud::GameSession> session;
    // The session is looked up again because the list may be old: it can have ended since. The
    // lookup decides only whether to connect; the address and port are still the caller's.
    if (Client()) session = co_await Client()->GetGameSessionInfo(sessionId);
    if (session && session->status == cloud::SessionStatus::ACTIVE) {
        co_return Connect(sessionId, ip, port, ConnectType::JOIN_ROOM);
    }
    Log::Info("Khong join dc, status: {}", session ? EnumName(session->status) : "unknown");
    NotificationController::Instance()->ShowNotice("Can't join this room!");
    // Raised by hand, since no connection was attempted that could fail and tell the subscribers.
    VadedNetworkManager::Instance()->onConnectFailed();
}

void GameLiftServerCommunicator::UpdateGameSession(const std::string& additionalData) {
    // Does nothing in a process that has no GameLiftServer.
    if (const auto server = GameLiftServer::Instance()) server->UpdateGameSession(additionalData);
}

}  // namespace game::hosting
