/*
 * Asks the master for the room list or a new room, and moves this device to the server it is
 * given. The list arrives at an ordinary handler, which settles one shared future, while a create
 * waits in a coroutine for the reply to its own callback. A timer bounds each of the two waits,
 * and the joins go through VadedNetworkManager.
 */
#include "game/hosting/phone/client_game_manager.h"

#include "game/data/cloud/room_database.h"
#include "game/data/local/core_data.h"
#include "game/hosting/protocol/vantor_log.h"
#include "game/hosting/switch/dedicated_server_communication_manager.h"
#include "game/kit/notification_controller.h"
#include "game/room/session/connect_time_counter_helper.h"
#include "game/room/session/vaded_network_manager.h"

namespace game::hosting {
namespace {

constexpr float kListTimeout = 5;
// A head start for the new room server, and how long it may take to let its maker in.
constexpr float kJoinDelay = 0.1f;
constexpr float kCreateTimeout = 7;

// The slot behind Instance(). It is empty until a module is initialized, and a later module takes
// the place of an earlier one.
struct CurrentModule {
    Ref<ClientGameManager> module;
};

void ShowInPanel(const RoomList& rooms) {
    DedicatedServerCommunicationManager::Instance().onShowListRoom(rooms);
}

void ChangeServer(const VantorNetworkMessage&, const ChangeServerMsg& order) {
    VantorLog::Info("[VantorClient] - Connecting to GameServer: {}:{}/{}", order.NetworkAddress, order.NetworkPort,
                    order.SceneName);
    // The room's server names the scene as it lets the client in.
    VadedNetworkManager::Instance()->JoinOnPort(order.NetworkAddress, order.NetworkPort, false);
}

void ShowCreateFailed() {
    const auto manager = VadedNetworkManager::Instance();
    manager->StopTryingConnect();
    manager->StopClient();
    NotificationController::Instance()->ShowConnectionError();
}

}  // namespace

Ref<ClientGameManager> ClientGameManager::Instance() {
    return Service<CurrentModule>().module;
}

void ClientGameManager::Initialize(VantorClient& endpoint, ModuleManager&) {
    client = endpoint;
    Service<CurrentModule>().module = this;
    endpoint.RegisterHandler<ChangeServerMsg>(this, ChangeServer);
    endpoint.RegisterHandler<GameListMsg>(this, &ClientGameManager::HandleGameList);
}

// Callers who ask while a list is awaited share one future, settled by one answer. Each call sends
// a request, but the deadline stays that of the first: calls at 0 and 3 seconds both give up at 5.
Future<RoomList> ClientGameManager::SendGetGameListMsg() {
    client->Send(GameListMsg{});
    if (!nextList) {
        nextList.emplace();
        listTimeout = Invoke(kListTimeout, [this] {
            // The member is emptied before the future is resolved, so a caller who asks again in
            // response gets a new future and not this settled one. It is set whenever this timer
            // fires, because HandleGameList stops the timer before taking it.
            std::exchange(nextList, std::nullopt)->Resolve(std::nullopt);
            ShowInPanel(std::nullopt);
        });
    }
    return *nextList;
}

void ClientGameManager::HandleGameList(const VantorNetworkMessage&, const GameListMsg& list) {
    Log::Info("[VantorClient] - Received Games List");
    // A reply without an array counts as an empty list, which differs from the nullopt that stands
    // for no answer.
    std::vector<GameContainer> gamesList = list.gamesArray.value_or(std::vector<GameContainer>{});
    // These mean something only on the device that set them.
    for (GameContainer& room : gamesList) {
        room.connectionId = room.numBot = 0;
        room.hostSkinSelected.clear();
        room.gameSession.reset();
        room.isFakeRoom = false;
    }
    listTimeout.Stop();
    // A list that comes after the timeout has no future left to settle, but the panel still shows
    // it.
    if (nextList) std::exchange(nextList, std::nullopt)->Resolve(gamesList);
    ShowInPanel(gamesList);
}

void ClientGameManager::SendRequestSpawnStart(const RequestSpawnStartMsg& request) {
    if (!creating.IsRunning()) creating = StartLastingRoutine(IECreate(request));
}

// The request is taken by value because the coroutine goes on after SendRequestSpawnStart has
// returned, when the caller's object may be gone.
Routine ClientGameManager::IECreate(RequestSpawnStartMsg request) {
    // Each request has a callback of its own, so an answer that comes too late is not taken for the next one's.
    const Future<std::optional<RequestSpawnStartMsg>> answer;
    client->Send(request, {this, [answer](const std::optional<VantorNetworkMessage>& reply) {
                               answer.Resolve(reply ? reply->ReadMessage<RequestSpawnStartMsg>() : std::nullopt);
                           }});
    // This timer is not stopped by a reply, so the answer may be resolved twice; the code relies
    // on the first value being the one that counts.
    Invoke(REQUEST_TIMEOUT, [answer] { answer.Resolve(std::nullopt); });

    const std::optional<RequestSpawnStartMsg> reply = co_await answer;
    // An empty reply means that the time ran out or that the message could not be read as a spawn
    // reply.
    if (!reply || reply->Status == CallbackStatus::Error) co_return ShowCreateFailed();
    co_await Seconds(kJoinDelay);
    JoinNewRoom(request, *reply);
}

// The id and port come from the reply, while the saved record is filled from the request, which
// holds what the player asked for. The connect timer starts before the join, so its 7 seconds
// include the whole attempt.
void ClientGameManager::JoinNewRoom(const RequestSpawnStartMsg& request, const RequestSpawnStartMsg& reply) const {
    Log::Info("Create room successful!");
    Log::Info("Spawn status: {}, {}, {}", EnumName(reply.Status), reply.NetworkAddress, reply.SceneName);
    CoreData::Instance().gameConfig.gameRoomId = reply.UniqueID;
    // Rooms run on the master's machine, whatever that calls itself.
    const std::string& address = client->networkAddress;
    ConnectTimeCounterHelper::Instance().StartConnect(reply.UniqueID, kCreateTimeout, ConnectType::CREATE_ROOM);
    VadedNetworkManager::Instance()->JoinOnPort(address, reply.Port, true);
    RoomDatabase::SaveGameContainer({.roomName = request.RoomName,
                                     .roomCode = request.RoomCode,
                                     .maxPlayers = request.MaxPlayers,
                                     .password = request.Password,
                                     .hostCostumeJson = request.HostCostumeJson,
                                     .hostName = request.HostName},
                                    address, reply.Port, "");
}

}  // namespace game::hosting
