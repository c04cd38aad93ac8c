#include "game/hosting/master/server_game_manager.h"

#include "game/hosting/link/module_manager.h"
#include "game/hosting/protocol/room_request.h"
#include "game/hosting/protocol/vantor_log.h"

namespace game::hosting {
namespace {

GameContainer RecordOf(const RegisterGameMsg& registration, ConnectionId connection) {
    return {.networkAddress = registration.NetworkAddress,
            .networkPort = registration.NetworkPort,
            .uniqueId = registration.UniqueID,
            .connectionId = connection,
            .sceneName = registration.SceneName,
            .roomName = registration.RoomName,
            .roomCode = registration.RoomCode,
            .maxPlayers = registration.MaxPlayers,
            .currentPlayers = registration.CurrentPlayers,
            .password = registration.Password,
            .hostCostumeJson = registration.HostCostumeJson,
            .hostName = registration.HostName,
            .gameString = registration.GameString};
}

// The port, if nothing listens on it. For 0, one that the system picks.
std::optional<std::uint16_t> Probe(const std::string& address, std::uint16_t port) {
    try {
        return Network::Instance().Listen(address, port)->Port();
    } catch (const NetworkError&) {
        return std::nullopt;
    }
}

}  // namespace

void ServerGameManager::Initialize(VantorServer& endpoint, ModuleManager& manager) {
    server = endpoint;
    masterSpawner = manager.GetModule<MasterSpawner>();
    endpoint.RegisterHandler<RegisterGameMsg>(this, &ServerGameManager::HandleRegistration);
    endpoint.RegisterHandler<GameStatusMsg>(this, &ServerGameManager::HandleStatus);
    endpoint.RegisterHandler<JoinGameMsg>(this, &ServerGameManager::HandleJoin);
    endpoint.RegisterHandler<GameListMsg>(this, &ServerGameManager::HandleList);
    endpoint.RegisterHandler<vantor::MyCustomMessage>(this, [](const VantorNetworkMessage& received, const auto&) {
        Log::Info("Handle");
        received.Reply(vantor::MyCustomMessage{});
    });
    endpoint.RegisterHandler<RequestSpawnStartMsg>(this, &ServerGameManager::HandleCreate);
    endpoint.RegisterHandler<GameRoomStartMsg>(this, &ServerGameManager::HandleRoomStart);
    endpoint.transport.onServerDisconnected.Subscribe(this, [this](ConnectionId connection) {
        Log::Info("Server disconnect, remove{}", connection);
        RemoveRoomOf(connection);
    });
}

const GameContainer* ServerGameManager::GetGameByUniqueID(std::string_view id) const {
    const auto found = std::ranges::find(registeredGameServers, id, &GameContainer::uniqueId);
    return found == registeredGameServers.end() ? nullptr : &*found;
}

void ServerGameManager::RequestGameSpawnStart(const RequestSpawnStartMsg& request) const {
    masterSpawner->InternalSpawnRequest(request);
}

void ServerGameManager::HandleRegistration(const VantorNetworkMessage& received, const RegisterGameMsg& registration) {
    const ConnectionId connection = received.connectionId;
    // Every room that a spawner started is there, those of an earlier run too. A room's id proves nothing: it is
    // listed.
    if (!server->IsFromThisMachine(connection)) {
        if (received.conn) received.conn->Refuse("it may not list a room");
        return;
    }

    VantorLog::Info("[GameManager] - Received GameRegistration request");
    Log::Info("Uinique id: {}, connection id: {}", registration.UniqueID, connection);
    RemoveRoomOf(connection);
    pending[connection] = {RecordOf(registration, connection),
                           Invoke(kRegistrationDelay, [this, connection] { FinishRegistration(connection); })};
}

void ServerGameManager::FinishRegistration(ConnectionId connection) {
    GameContainer room = std::move(pending.extract(connection).mapped().room);
    // A room that has come back on a new connection.
    std::erase_if(registeredGameServers, [&](const auto& listed) { return listed.uniqueId == room.uniqueId; });
    registeredGameServers.push_back(std::move(room));
}

GameContainer* ServerGameManager::RoomOf(ConnectionId connection, std::string_view id) {
    GameContainer* room = pending.contains(connection) ? &pending.at(connection).room : nullptr;
    for (GameContainer& listed : registeredGameServers) {
        if (listed.connectionId == connection) room = &listed;
    }
    return room && room->uniqueId == id ? room : nullptr;
}

void ServerGameManager::RemoveRoomOf(ConnectionId connection) {
    if (const auto entry = pending.extract(connection)) entry.mapped().delay.Stop();
    std::erase_if(registeredGameServers, [&](const auto& room) { return room.connectionId == connection; });
}

void ServerGameManager::HandleStatus(const VantorNetworkMessage& received, const GameStatusMsg& status) {
    VantorLog::Info("[GameManager] - Received Game status update");
    GameContainer* room = RoomOf(received.connectionId, status.UniqueID);
    if (!room) return;
    room->currentPlayers = status.CurrentPlayers;
    room->hostCostumeJson = status.hostCostumeJson;
    room->hostName = status.hostName;
}

void ServerGameManager::HandleRoomStart(const VantorNetworkMessage& received, const GameRoomStartMsg& start) {
    if (!RoomOf(received.connectionId, start.UniqueID)) return;
    Log::Info("Server room start, remove room {}", start.UniqueID);
    RemoveRoomOf(received.connectionId);
}

void ServerGameManager::HandleList(const VantorNetworkMessage& received, const GameListMsg&) const {
    Log::Info("[MatchMaking] - Player Requesting Match list");
    GameListMsg list{.gamesArray = registeredGameServers};
    for (GameContainer& room : *list.gamesArray) room = room.ForStrangers();
    received.Reply(list);
}

void ServerGameManager::HandleJoin(const VantorNetworkMessage& received, const JoinGameMsg& join) const {
    VantorLog::Info("[MatchMaking] - Player joining Match.");
    if (const GameContainer* room = GetGameByUniqueID(join.UniqueID)) received.Reply(ChangeServerMsg::To(*room));
}

void ServerGameManager::HandleCreate(const VantorNetworkMessage& received, RequestSpawnStartMsg request) {
    Log::Info("create room");
    request.UniqueID.clear();  // the spawner chooses it
    const std::optional<std::uint16_t> port = StartRoom(request, server->GetConnectionInfo(received.connectionId));
    if (!port) return received.Reply(RequestSpawnStartMsg{{CallbackStatus::Error}});

    Log::Info("Reply, port: {}", *port);
    received.Reply(RequestSpawnStartMsg{.SceneName = request.SceneName,
                                        .UniqueID = request.UniqueID,
                                        .NetworkAddress = processSpawner->SpawnerNetworkAddress,
                                        .Port = *port,
                                        .NumBot = request.NumBot});
}

std::optional<std::uint16_t> ServerGameManager::StartRoom(RequestSpawnStartMsg& request, const std::string& requester) {
    const auto refuse = [&](std::string_view reason) {
        if (server->transport.MayLogAbout(requester)) Log::Warning("No room for {}: {}", requester, reason);
        return std::nullopt;
    };
    if (const auto fault = FindFault(request)) return refuse(*fault);
    processSpawner->RemoveExited();
    if (HasItsShareOfSlots(requester)) return refuse("it has its share of the slots");

    const std::optional<int> slot = processSpawner->GetPort();
    if (!slot) return std::nullopt;
    const std::optional<std::uint16_t> port = FreePort(*slot);
    if (!port) return refuse("no port is free");
    return processSpawner->InternalStartNewProcess(request, *port, requester) ? port : std::nullopt;
}

// Half of them, so that one sender cannot leave the others without a room.
bool ServerGameManager::HasItsShareOfSlots(const std::string& requester) const {
    const auto held = std::ranges::count(processSpawner->Slots(), requester, &RunningProcessContainer::requester);
    return !IsLoopback(requester) && 2 * held >= processSpawner->MaximumProcesses;
}

std::optional<std::uint16_t> ServerGameManager::FreePort(int slot) const {
    const auto& slots = processSpawner->Slots();
    const int choices = lastRoomPort - firstRoomPort + 1;
    const int start = Random::Range(0, choices);
    // A room that is still starting has a slot and no listener, and one of an earlier run a listener and no slot.
    for (int tries = 0; tries < choices + std::ssize(slots); ++tries) {
        const int wanted = firstRoomPort == 0 ? 0 : slot + firstRoomPort + (start + tries) % choices;
        const auto port = Probe(server->networkAddress, static_cast<std::uint16_t>(wanted));
        if (port && std::ranges::count(slots, *port, &RunningProcessContainer::port) == 0) return port;
    }
    return std::nullopt;
}

}  // namespace game::hosting
