/*
 * Starts and stops the server and the client of a session, loads their scenes and calls the game's
 * hooks. A session's scene changes go through Load, which notes the awaited name in
 * `loadingScene`; OnSceneLoaded then tells the server, runs the hooks and asks for a player. The
 * client leaves its inbox unread during such a load. A host runs both sides on one load, and
 * stopping its server stops its client first.
 */
#include "platform/net/session/network_manager.h"

#include "platform/engine/random.h"
#include "platform/engine/runtime.h"
#include "platform/net/replication/network_behaviour.h"
#include "platform/net/replication/replication.h"

namespace platform::net {
namespace {

struct FirstManager {
    Ref<NetworkManager> manager;
};

}  // namespace

Ref<NetworkManager> NetworkManager::Singleton() {
    return Service<FirstManager>().manager;
}

void NetworkManager::OnCreate() {
    // The first manager stays; a later one, such as a scene's own copy on a return to it, removes
    // itself before it subscribes to anything.
    if (Singleton()) return Self().Destroy();
    Service<FirstManager>().manager = this;
    Self().KeepAcrossScenes();
    Replication::Instance();
    Scenes::Instance().onLoaded.Subscribe(this, [this](const std::string& name, LoadMode) { OnSceneLoaded(name); });
}

void NetworkManager::OnQuit() {
    // A surplus manager must not end the session of the first.
    if (Singleton() == this) StopHost();
}

bool NetworkManager::StartServer() {
    if (!OpenServer(true)) return false;
    EnterOnlineScene();
    return true;
}

bool NetworkManager::StartHost() {
    // Without `hostListens` the host plays alone: no port is opened, and its own client needs
    // none.
    if (!OpenServer(hostListens)) return false;
    // Started before the scene is entered, so that ServerChangeScene finds an active client and
    // gives it the new visit.
    NetworkClient::Instance().Start(*this, true);
    Guard("the client's start hook", [&] { OnStartClient(); });
    EnterOnlineScene();
    return true;
}

bool NetworkManager::OpenServer(bool listen) {
    if (NetworkServer::Active() || NetworkClient::Active()) {
        Log::Error("Cannot start the server: a session is running");
        return false;
    }
    NetworkServer& server = NetworkServer::Instance();
    try {
        // A failure here returns before Start, so no session is left half open.
        if (listen) server.transport.Listen(port, listenAddress);
    } catch (const NetworkError& error) {
        Log::Error("Cannot start the server: {}", error.what());
        return false;
    }
    if (listen) {
        // Read back, so that `port` holds the one really in use.
        port = server.transport.ListeningPort();
        Log::Info("The server listens on port {}, for clients of protocol {:08x}", port, protocolChecksum);
    }
    server.Start(*this);
    Guard("the server's start hook", [&] { OnStartServer(); });
    return true;
}

void NetworkManager::EnterOnlineScene() {
    // The start hooks have run by now and may have stopped the server again.
    if (!NetworkServer::Active()) return;
    if (!onlineScene.empty()) {
        ServerChangeScene(onlineScene);
    } else if (const std::string name = Scenes::Instance().ActiveName(); !name.empty()) {
        // Without an online scene the active one serves as it is, and the server is told of it as
        // if it had just loaded.
        NetworkServer::Instance().OnSceneLoaded(name);
    }
}

void NetworkManager::StartClient() {
    if (NetworkServer::Active() || NetworkClient::Active()) {
        Log::Error("Cannot start the client: a session is running");
        return;
    }
    NetworkClient::Instance().Start(*this, false);
    Guard("the client's start hook", [&] { OnStartClient(); });
}

void NetworkManager::StopHost() {
    // Ends a host's client as well; the second call is for a client that runs without a server
    // here.
    StopServer();
    StopClient();
}

void NetworkManager::StopServer() {
    // The flag stops a stop hook that calls StopServer from starting over. It also tells
    // StopClient to leave the scene and the connection to this method.
    if (!NetworkServer::Active() || std::exchange(stoppingServer, true)) return;
    StopClient();
    Guard("the server's stop hook", [&] { OnStopServer(); });
    NetworkServer::Instance().Stop();
    stoppingServer = false;
    startPositionIndex = 0;
    ReturnToOfflineScene();
}

void NetworkManager::StopClient() {
    if (!NetworkClient::Active() || std::exchange(stoppingClient, true)) return;
    Guard("the client's stop hook", [&] { OnStopClient(); });
    NetworkClient::Instance().Stop();
    stoppingClient = connectHookDue = false;
    // A client on its own goes back to the offline scene, unless `isAtEndGameLeaderBoard` holds it
    // where it is. On a host whose server runs on, only the local connection is dropped.
    if (!NetworkServer::Active()) {
        if (!isAtEndGameLeaderBoard) ReturnToOfflineScene();
    } else if (!stoppingServer) {
        NetworkServer::Instance().Drop(NetworkConnection::kLocalId);
    }
}

void NetworkManager::ReturnToOfflineScene() {
    // A load of the session's own would strand the player in its scene; any other takes them somewhere already.
    const bool abandoned = !std::exchange(loadingScene, "").empty();
    const bool settled = IsSceneActive(offlineScene) || Scenes::Instance().IsLoading();
    // If the session ends while its first scene loads, the offline scene may still be active and
    // so `settled` is true; `abandoned` forces the load all the same, or the session's scene would
    // come up afterwards.
    if (!offlineScene.empty() && (abandoned || !settled)) Scenes::Instance().Load(offlineScene);
}

const std::string& NetworkManager::NetworkSceneName() const {
    // On a client the name is set when a load begins, so it can be that of a scene still loading.
    return NetworkServer::Active() ? NetworkServer::Instance().scene.name : nameSceneChangging;
}

void NetworkManager::ServerChangeScene(const std::string& sceneName) {
    // A repeated request for the scene being loaded is dropped, but the active scene can be loaded
    // again. With no load under way `loadingScene` is empty, so an empty name ends here too.
    if (!RequireServer() || sceneName == loadingScene) return;
    if (!Scenes::Instance().Exists(sceneName)) {
        Log::Error("Cannot change to the unknown scene \"{}\"", sceneName);
        return;
    }
    Guard("the server's scene hook", [&] { OnServerChangeScene(sceneName); });
    NetworkServer& server = NetworkServer::Instance();
    server.AnnounceScene(sceneName);
    // The host's client shares this load, so it is reset directly. Its visit is read after
    // AnnounceScene, to match the change just announced.
    if (NetworkClient::Active()) {
        NetworkClient::Instance().ready = false;
        NetworkClient::Instance().visit = server.scene.visit;
    }
    startPositionIndex = 0;
    Load(sceneName);
}

void NetworkManager::ClientWelcomed(const std::string& sceneName) {
    // With a scene to load, the connect hook waits for OnSceneLoaded. `clientLoadedScene` then
    // keeps OnClientConnect from asking for a player, which OnClientSceneChanged does right after
    // it.
    clientLoadedScene = connectHookDue = !sceneName.empty();
    clientLoadedScene ? ClientChangeScene(sceneName) : OnClientConnect();
}

void NetworkManager::ClientChangeScene(const std::string& sceneName) {
    Log::Info("Client change scene {}", sceneName);
    nameSceneChangging = sceneName;
    Guard("the client's scene hook", [&] { OnClientChangeScene(sceneName); });
    Load(sceneName);
}

void NetworkManager::Load(const std::string& sceneName) {
    loadingScene = sceneName;
    Scenes::Instance().Load(sceneName).Then(this, [this, sceneName](bool loaded) {
        // The names differ when another load has taken over or the session has ended; that failure
        // no longer matters.
        if (!loaded && loadingScene == sceneName) OnLoadFailed();
    });
}

void NetworkManager::OnLoadFailed() {
    // The name is cleared first, so that ReturnToOfflineScene does not take the failed load for an
    // abandoned one.
    Log::Error("The session ends: the scene \"{}\" did not load", std::exchange(loadingScene, ""));
    if (NetworkServer::Active()) {
        StopServer();
    } else if (NetworkClient::Active()) {
        NetworkClient::Instance().OnLinkLost();
    }
}

void NetworkManager::OnSceneLoaded(const std::string& sceneName) {
    const bool awaited = sceneName == loadingScene;
    // Some other scene finished while the session waits for its own. When nothing is awaited, the
    // server still hears of the scene, but no hooks run.
    if (!awaited && IsLoadingScene()) return;
    loadingScene.clear();
    // The server comes first, so that it knows the scene before a host's client says Ready for it.
    if (NetworkServer::Active()) NetworkServer::Instance().OnSceneLoaded(sceneName);
    if (!awaited) return;

    if (NetworkServer::Active()) Guard("the server's scene hook", [&] { OnServerSceneChanged(sceneName); });
    if (std::exchange(connectHookDue, false)) Guard("the client's connect hook", [&] { OnClientConnect(); });
    // Asked after the hooks, any of which may have stopped the client.
    if (NetworkClient::Instance().IsConnected()) OnClientSceneChanged();
}

void NetworkManager::OnClientConnect() {
    if (!clientLoadedScene) RequestPlayer();
}

void NetworkManager::OnClientSceneChanged() {
    RequestPlayer();
}

void NetworkManager::RequestPlayer() {
    NetworkClient& client = NetworkClient::Instance();
    // Must come before AddPlayer, which refuses a client that is not ready. A client that still
    // has its player only says Ready.
    client.Ready();
    if (!autoCreatePlayer || client.LocalPlayer()) return;
    const AddPlayerMessage request = PlayerRequest();
    client.AddPlayer(request.characterId, request.characterCostumeString);
}

void NetworkManager::OnClientDisconnect(bool /*hadPlayer*/) {
    StopClient();
}

void NetworkManager::OnServerDisconnect(NetworkConnection& connection) {
    NetworkServer::Instance().DestroyOwnedObjects(connection);
}

void NetworkManager::OnServerAddPlayer(NetworkConnection& connection, const AddPlayerMessage&) {
    NetworkServer::Instance().SetPlayerForConnection(connection, InstantiateAtStart(playerPrefab));
}

int NetworkManager::numPlayers() const {
    const auto hasPlayer = [](const auto& connection) { return static_cast<bool>(connection->Player()); };
    return static_cast<int>(std::ranges::count_if(NetworkServer::Instance().Connections(), hasPlayer));
}

// Custom points come before the scene's own and ignore `playerSpawnMethod`. Both lists share one
// counter, which starts again at 0 with each scene change: with 3 points, a counter of 4 gives the
// point at index 1.
Ref<Object> NetworkManager::GetStartPosition() {
    const auto positions = FindComponents<NetworkStartPosition>();
    if (positions.empty()) return nullptr;
    if (const auto custom = CustomSpawnPoints::Instance(); custom && !custom->spawnPoints.empty()) {
        return custom->spawnPoints[startPositionIndex++ % custom->spawnPoints.size()];
    }
    if (playerSpawnMethod == PlayerSpawnMethod::Random) return Random::Pick(positions)->Self();
    return positions[startPositionIndex++ % positions.size()]->Self();
}

Object& NetworkManager::InstantiateAtStart(const Template& recipe) {
    // Null when there is no start position; the object then stands unrotated at the origin.
    const Ref<Object> start = GetStartPosition();
    return Instantiate(
        recipe, {.position = start ? start->Position() : Vec3{0}, .rotation = start ? start->Rotation() : kNoRotation});
}

}  // namespace platform::net
