/*
 * Moves clients between a waiting room and game scenes by changing which object is their
 * connection's player. AddRoomPlayer gives a newcomer a room player and a slot, and a later ready
 * report in a game scene swaps in a game player while the room player keeps the slot.
 * ServerChangeScene makes the swap back on the way to the waiting room. The server fills roomSlots
 * as players arrive, while a pure client fills its own list from NetworkRoomPlayer::OnStart.
 */
#include "platform/net/session/network_room_manager.h"

namespace platform::net {

Ref<NetworkRoomPlayer> NetworkRoomManager::RoomPlayerOf(const NetworkConnection& connection) const {
    // Matches on the connection stored in the slot, not on the connection's current player, which
    // is a game player during a game. Empty slots are skipped, and no match gives null.
    const auto found =
        std::ranges::find_if(roomSlots, [&](const auto& slot) { return slot && slot->connection == &connection; });
    return found == roomSlots.end() ? nullptr : *found;
}

void NetworkRoomManager::ServerChangeScene(const std::string& sceneName) {
    if (sceneName == RoomScene && NetworkServer::Active()) {
        // Walks a copy, so a change to roomSlots during the loop cannot upset it.
        for (const Ref<NetworkRoomPlayer>& player : std::vector(roomSlots)) {
            player->readyToBegin = false;
            if (player->connection)
                NetworkServer::Instance().SetPlayerForConnection(*player->connection, player->Self());
        }
        // Writing readyToBegin directly does not pass through ReadyStatusChanged, so the combined
        // flag has to be lowered here.
        SetAllPlayersReady(false);
    }
    NetworkManager::ServerChangeScene(sceneName);
}

void NetworkRoomManager::OnServerConnect(NetworkConnection& connection) {
    // During a load the destination counts, not the scene still active: newcomers are let in on
    // the way back to the waiting room and kept out on the way to a game.
    const bool waiting = IsLoadingScene() ? NetworkSceneName() == RoomScene : IsSceneActive(RoomScene);
    if (!waiting || numPlayers() >= maxConnections) connection.Disconnect();
}

void NetworkRoomManager::OnServerDisconnect(NetworkConnection& connection) {
    const Ref<NetworkRoomPlayer> leaver = RoomPlayerOf(connection);
    // The slot goes first, so the loop below touches just those who stay.
    std::erase(roomSlots, leaver);
    for (const Ref<NetworkRoomPlayer>& player : std::vector(roomSlots)) player->readyToBegin = false;
    SetAllPlayersReady(false);
    NetworkManager::OnServerDisconnect(connection);
    // During a game the room player is not the connection's player, so it is destroyed separately.
    // The test comes after the base call, which destroys the connection's objects.
    if (leaver && NetworkServer::Active()) NetworkServer::Instance().Destroy(leaver->Self());
}

void NetworkRoomManager::OnServerReady(NetworkConnection& connection) {
    const Ref<NetworkRoomPlayer> player = RoomPlayerOf(connection);
    // A connection that already has a game player is left alone, so a ready report does not give
    // it a second one.
    if (player && connection.Player() == player->Identity()) SceneLoadedForPlayer(connection, *player);
}

void NetworkRoomManager::OnServerAddPlayer(NetworkConnection& connection, const AddPlayerMessage& request) {
    if (IsSceneActive(RoomScene)) {
        AddRoomPlayer(connection, request);
    } else if (const Ref<Object> player = CreateGamePlayer()) {
        NetworkServer::Instance().SetPlayerForConnection(connection, *player);
    }
}

void NetworkRoomManager::AddRoomPlayer(NetworkConnection& connection, const AddPlayerMessage& request) {
    // OnServerConnect counts players, not clients still on their way to asking for one, so more
    // can be let in than there are slots. The surplus gets no room player here, and a remote one
    // is later dropped by the server as seatless.
    if (std::ssize(roomSlots) >= maxConnections) return;
    SetAllPlayersReady(false);

    Object& object = Instantiate(roomPlayerPrefab, {.position = Vec3{0}, .rotation = kNoRotation});
    NetworkRoomPlayer& player = object.Require<NetworkRoomPlayer>();
    player.connection = connection;
    // Taken before the slot is added: with two slots filled and NumBot at 1, the newcomer gets
    // index 3.
    player.index = static_cast<int>(roomSlots.size()) + NumBot;
    player.playerSkinId = request.characterId;
    player.playerCostumeString = request.characterCostumeString;
    // It takes its slot at once, or two that arrive in one frame would get the same index.
    roomSlots.emplace_back(player);
    NetworkServer::Instance().SetPlayerForConnection(connection, object);
}

Ref<Object> NetworkRoomManager::CreateGamePlayer() {
    const Template recipe = GamePlayerPrefab();
    return recipe ? &InstantiateAtStart(recipe) : nullptr;
}

void NetworkRoomManager::SceneLoadedForPlayer(NetworkConnection& connection, NetworkRoomPlayer& roomPlayer) {
    if (IsSceneActive(RoomScene)) {
        // With the waiting room still active there is no game scene to place a player in, so
        // OnServerSceneChanged takes this up later.
        pendingPlayers.emplace_back(roomPlayer);
    } else if (const Ref<Object> player = CreateGamePlayer()) {
        Log::Info("Replace player {}  for connection id: {}", player->name, connection.connectionId);
        NetworkServer::Instance().SetPlayerForConnection(connection, *player);
    }
}

void NetworkRoomManager::OnServerSceneChanged(const std::string& sceneName) {
    if (sceneName == RoomScene || pendingPlayers.empty()) return;
    // Like everybody else's, their game players appear only after the scene has started.
    Invoke(0, [this, pending = std::exchange(pendingPlayers, {})] {
        // The list was moved into the closure, so later arrivals start a new one. A player may
        // leave before this runs, hence the test. The qualified call skips overrides of
        // OnServerReady.
        for (const Ref<NetworkRoomPlayer>& player : pending) {
            if (player && player->connection) NetworkRoomManager::OnServerReady(*player->connection);
        }
    });
}

void NetworkRoomManager::ReadyStatusChanged() {
    // An empty list would count as all ready, but the call comes from a room player that changes
    // its own flag.
    SetAllPlayersReady(std::ranges::all_of(roomSlots, [](const auto& player) { return player->readyToBegin.Get(); }));
}

void NetworkRoomManager::SetAllPlayersReady(bool ready) {
    // The hooks run on a change, not on repeated values, and the new value is stored before they
    // run.
    if (std::exchange(allPlayersReady, ready) == ready) return;
    ready ? OnRoomServerPlayersReady() : OnRoomServerPlayersNotReady();
}

void NetworkRoomManager::OnStopServer() {
    roomSlots.clear();
    pendingPlayers.clear();
    // Set directly, so stopping does not raise the not-ready hook.
    allPlayersReady = false;
}

void NetworkRoomManager::OnClientSceneChanged() {
    // The room players hear of the scene before the base class gets ready and may ask for a
    // player.
    NotifyRoomPlayers(IsSceneActive(RoomScene) ? &NetworkRoomPlayer::OnClientEnterRoom
                                               : &NetworkRoomPlayer::OnClientExitRoom);
    NetworkManager::OnClientSceneChanged();
}

void NetworkRoomManager::OnStopClient() {
    NotifyRoomPlayers(&NetworkRoomPlayer::OnClientExitRoom);
    // On a host the server shares this list and still finds its room players through it, so it is
    // left for OnStopServer to clear.
    if (!NetworkServer::Active()) roomSlots.clear();
}

void NetworkRoomManager::NotifyRoomPlayers(void (NetworkRoomPlayer::*hook)()) {
    // The copy lets a hook change roomSlots, and each call has a Guard of its own.
    for (const Ref<NetworkRoomPlayer>& player : std::vector(roomSlots)) {
        if (player) Guard("a room player's hook", [&] { std::invoke(hook, *player); });
    }
}

}  // namespace platform::net
