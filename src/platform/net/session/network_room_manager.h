// A manager with a waiting room: each client gets a room player there, and a game player in each game scene.
#pragma once

#include "platform/net/session/network_manager.h"
#include "platform/net/session/network_room_player.h"

namespace platform::net {

class NetworkRoomManager : public NetworkManager {
public:
    std::string RoomScene;
    // A Spawnable with a NetworkRoomPlayer.
    Template roomPlayerPrefab;
    // The bots that count as members of the room.
    int NumBot = 0;
    // On the server and on every client, in the order of arrival.
    std::vector<Ref<NetworkRoomPlayer>> roomSlots;

    // On the server: the room player that speaks for a connection, in any scene.
    Ref<NetworkRoomPlayer> RoomPlayerOf(const NetworkConnection& connection) const;

    // Back in the waiting room, the room players are the connections' players again and none is ready.
    void ServerChangeScene(const std::string& sceneName) override;

protected:
    virtual void OnRoomServerPlayersReady() {}
    virtual void OnRoomServerPlayersNotReady() {}
    // A client whose player is still its room player has loaded a scene. In the waiting room this remembers it as
    // pending; elsewhere it replaces the player with a new game player.
    virtual void SceneLoadedForPlayer(NetworkConnection& connection, NetworkRoomPlayer& roomPlayer);
    // The template of a game player in the active scene. With an empty one, no player is made.
    virtual Template GamePlayerPrefab() { return playerPrefab; }

    // It holds a room player, from the waiting room on.
    bool IsSeated(const NetworkConnection& connection) const override {
        return static_cast<bool>(RoomPlayerOf(connection));
    }
    // Disconnects a newcomer when the room is full or has left the waiting room.
    void OnServerConnect(NetworkConnection& connection) override;
    // Frees its slot, clears every ready flag and destroys its room player and its objects.
    void OnServerDisconnect(NetworkConnection& connection) override;
    void OnServerReady(NetworkConnection& connection) override;
    // A room player in the waiting room, unless the slots are full; a game player elsewhere.
    void OnServerAddPlayer(NetworkConnection& connection, const AddPlayerMessage& request) override;
    void OnServerSceneChanged(const std::string& sceneName) override;
    void OnStopServer() override;
    void OnClientSceneChanged() override;
    void OnStopClient() override;

private:
    friend class NetworkRoomPlayer;

    void AddRoomPlayer(NetworkConnection& connection, const AddPlayerMessage& request);
    Ref<Object> CreateGamePlayer();
    void ReadyStatusChanged();
    void SetAllPlayersReady(bool ready);
    void NotifyRoomPlayers(void (NetworkRoomPlayer::*hook)());

    std::vector<Ref<NetworkRoomPlayer>> pendingPlayers;
    bool allPlayersReady = false;
};

}  // namespace platform::net
