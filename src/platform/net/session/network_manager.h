// Starts and stops a device's server and client, takes them through the scenes, and gives each connection its player.
#pragma once

#include "platform/engine/scenes.h"
#include "platform/net/replication/protocol_checksum.h"
#include "platform/net/session/network_client.h"
#include "platform/net/session/network_server.h"
#include "platform/net/session/start_positions.h"

namespace platform::net {

// It outlives the scenes. A device keeps its first one: a later one destroys its own object.
class NetworkManager : public Component {
public:
    static Ref<NetworkManager> Singleton();

    // Where a client connects.
    std::string networkAddress = "localhost";
    // A server given 0 picks a free port and stores it here.
    std::uint16_t port = 7777;
    std::string listenAddress{kLoopback};
    // A host's room is for its own player and bots, so it opens no port unless asked.
    bool hostListens = false;
    // A client whose checksum differs from its server's is turned away (protocol_checksum.h).
    std::uint32_t protocolChecksum = ProtocolChecksum<LayerMessages>();
    // What a client shows to the server's admission hook.
    std::string credential;

    int maxConnections = 4;
    // Frames a second of a server that has no window; a device with one runs at its display's pace.
    int serverTickRate = 30;
    bool disconnectInactiveConnections = true;
    // Real seconds of silence after which the server drops a connection.
    float DisconnectInactiveTimeout = 20;

    std::string offlineScene;
    std::string onlineScene;
    // A Spawnable.
    Template playerPrefab;
    bool autoCreatePlayer = true;
    PlayerSpawnMethod playerSpawnMethod = PlayerSpawnMethod::Random;

    // While it is set, a client that stops stays in its scene.
    bool isAtEndGameLeaderBoard = false;
    // The scene of the last change that this client followed.
    std::string nameSceneChangging;

    // False, with an error in the log, when it runs already or the port cannot be had.
    bool StartServer();
    bool StartHost();
    void StartClient();
    // Stopping raises the stop hooks and no disconnect hook. A host's client stops with its server.
    void StopServer();
    void StopHost();
    void StopClient();

    // Every client follows.
    virtual void ServerChangeScene(const std::string& sceneName);
    // The scene the server is in or on its way to.
    const std::string& NetworkSceneName() const;
    bool IsLoadingScene() const { return !loadingScene.empty(); }
    static bool IsSceneActive(std::string_view name) { return Scenes::Instance().ActiveName() == name; }

    // How many connections have a player.
    int numPlayers() const;
    // Absent when the scene has none.
    Ref<Object> GetStartPosition();
    // At the next start position, or at the origin when there is none.
    Object& InstantiateAtStart(const Template& recipe);

protected:
    // An override calls this first, and does no more when it is not the Singleton() afterwards.
    void OnCreate() override;
    void OnQuit() override;

    virtual void OnStartServer() {}
    virtual void OnStopServer() {}
    // The reason to turn the client away, or none. One that is turned away reaches no other hook.
    virtual std::optional<std::string> OnServerAdmit(NetworkConnection&, const std::string& /*credential*/) {
        return std::nullopt;
    }
    // Whether an admitted connection has taken what a client comes for. One that has not within the door's seatSeconds
    // is dropped. A manager without seats has it at once.
    virtual bool IsSeated(const NetworkConnection&) const { return true; }
    // A client that is disconnected here never sees its connect hook.
    virtual void OnServerConnect(NetworkConnection&) {}
    // The connection is out of the counts and its objects still exist. This destroys them.
    virtual void OnServerDisconnect(NetworkConnection& connection);
    // It has been sent the scene's objects.
    virtual void OnServerReady(NetworkConnection&) {}
    // Only for a ready connection that has no player. This makes one from playerPrefab.
    virtual void OnServerAddPlayer(NetworkConnection& connection, const AddPlayerMessage& request);
    virtual void OnServerChangeScene(const std::string& /*sceneName*/) {}
    // The scene's objects are spawned; their start hooks have not run.
    virtual void OnServerSceneChanged(const std::string& /*sceneName*/) {}

    virtual void OnStartClient() {}
    virtual void OnStopClient() {}
    // It is admitted and has loaded the server's scene. Unless it had to load one, in which case OnClientSceneChanged
    // follows, this gets ready and asks for the player.
    virtual void OnClientConnect();
    // The connect failed, was refused (NetworkClient::Refusal) or the link was lost. This stops the client.
    virtual void OnClientDisconnect(bool hadPlayer);
    // Not on a host.
    virtual void OnClientChangeScene(const std::string& /*sceneName*/) {}
    // This gets ready, and asks for a player when it has none.
    virtual void OnClientSceneChanged();
    // What the client asks for.
    virtual AddPlayerMessage PlayerRequest() const { return {.characterId = "100"}; }

private:
    friend class NetworkClient;
    friend class NetworkServer;

    bool OpenServer(bool listen);
    void EnterOnlineScene();
    void ReturnToOfflineScene();
    void ClientWelcomed(const std::string& sceneName);
    void ClientChangeScene(const std::string& sceneName);
    void Load(const std::string& sceneName);
    void OnSceneLoaded(const std::string& sceneName);
    void OnLoadFailed();
    void RequestPlayer();

    std::string loadingScene;
    bool clientLoadedScene = false;
    bool connectHookDue = false;
    bool stoppingServer = false;
    bool stoppingClient = false;
    int startPositionIndex = 0;
};

}  // namespace platform::net
