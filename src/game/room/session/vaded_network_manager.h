// The game's one network manager. Through it a device hosts a room, serves one or joins one, and goes through a series.
#pragma once

#include "game/core/match/game.h"
#include "game/core/players/bot_data.h"
#include "game/room/state/room_additional_data.h"
#include "platform/net/session/network_room_manager.h"

namespace game::room {

class RoomPlayerController;

// What the home screen has to say when it opens. UNKNOW is a lost connection.
BOOST_DEFINE_ENUM_CLASS(BackToHomeReason, NONE, UNKNOW, QUIT_GAME, NOT_ENOUGH_STAMINA, CANT_CONNECT_TO_ROOM,
                        STUCK_BLUE_SCREEN)

class VadedNetworkManager : public NetworkRoomManager {
public:
    static constexpr int kMostSeats = 6;
    static constexpr char kWrongPassword[] = "wrong password";

    static Ref<VadedNetworkManager> Instance() { return Singleton().As<VadedNetworkManager>(); }
    VadedNetworkManager();

    float delayNextGame = 0.5f;  // for the ready screen to cover the leaderboard
    BackToHomeReason backToHomeReason = BackToHomeReason::NONE;
    std::string lastPanel;  // the name of the panel from which the player left the home scene
    PlayerId uniqLocalPlayerId = 0;
    std::vector<const Game*> listGameConfig;  // the series

    // On the server.
    std::string currVantorRoomId;
    std::vector<BotData> BotDatas;  // of the series, and kept for a replay
    bool isReplayRoom = false;      // a headless server has come back to its waiting room

    // On the server.
    Event<> OnNewClientConnect;
    Event<> OnClientExitRoom;  // from the waiting room
    Event<> onGameStart;       // a series starts
    Event<const RoomAdditionalData&> onRoomStatus;
    Event<> onBackToRoomForReplay;
    // A headless server's room is over. Unless somebody listens, the device quits.
    Event<> onRoomClosed;
    // On a client: it could not get into the room, and the player has been told.
    Event<> onConnectFailed;
    // On a client, in place of that: a locked room refused its `credential`. The busy popup is gone, and the listener
    // tells the player.
    Event<> onWrongPassword;

    // With the flag, a failed connect is tried again every second until StopTryingConnect.
    void JoinOnPort(std::string address, std::uint16_t serverPort, bool isTryingConnectToRoom);
    void StopTryingConnect();
    void RetryConnectWhenBlueScreen() { ConnectAgainSoon(); }
    // Stops whatever runs here: the server, the client or both.
    void StopSession() { StopHost(); }
    void ForceQuitIfErrorGetPlayerPrefab() { StopSession(); }
    // Hosts a room of six on this phone, whose other seats go to bots. With no scenes, the series is drawn.
    void HostLocalRoom(const std::vector<std::string>& scenes);

    void SetMaxConnectionWhenStart(int seats) { maxConnections = originMaxConnections = seats; }
    // Bots take seats from people.
    void SetNumBot(int count);
    void LockForNewConnection() { maxConnections = numPlayers(); }
    bool IsRoomFull() const { return numPlayers() + NumBot >= originMaxConnections; }
    bool IsLocalRoom() const { return NetworkServer::Active() && NetworkClient::Active(); }
    bool IsAtRoomScene() const { return IsSceneActive(RoomScene); }
    // Whether a connection may ask for the series or choose its games.
    bool MaySetUpRoom(const NetworkConnection& connection) const;
    // Tells the room's back-end "Waiting" or "Playing". A room on a phone has none.
    void ReportRoomStatus(std::string status) const;

    std::vector<Ref<RoomPlayerController>> RoomPlayers() const;
    Ref<RoomPlayerController> LocalRoomPlayer() const;

    // Sets `listGameConfig` from the room's scenes, or from these.
    void FetchListGameFromRoom();
    void FetchListGameFromRoom(const std::vector<std::string>& scenes);
    // Of the game at the room's current index.
    // None on a phone that came back into a series that had started without it: it never heard the list.
    std::optional<GameEnum> CurrentGameEnum() const;
    // Of the active scene's game; empty outside one.
    Template GetPlayerPrefab() const;
    Template GetBotPrefab() const;

    // On the server: to the series' first scene, and to the one at the room's current index.
    void GameStart();
    void NextGame();
    // From the end board, back to the waiting room.
    void Replay();

protected:
    void OnCreate() override;
    void OnStartServer() override { originMaxConnections = maxConnections; }
    std::optional<std::string> OnServerAdmit(NetworkConnection& connection, const std::string& shown) override;
    void OnServerConnect(NetworkConnection& connection) override;
    void OnServerAddPlayer(NetworkConnection& connection, const AddPlayerMessage& request) override;
    void OnServerDisconnect(NetworkConnection& connection) override;
    void OnStopServer() override;
    Template GamePlayerPrefab() override;
    void OnRoomServerPlayersReady() override { Log::Info("Room ready"); }
    void OnRoomServerPlayersNotReady() override { Log::Info("Room not ready"); }

    void OnClientConnect() override;
    void OnClientChangeScene(const std::string& sceneName) override;
    void OnClientDisconnect(bool hadPlayer) override;
    void OnStopClient() override;
    AddPlayerMessage PlayerRequest() const override;

private:
    const Game* ActiveGame() const;
    void ChangeToCurrentGame();

    void OnPlayerLeftWaitingRoom(const RoomPlayerController& leaver);
    void OnPlayerLeftGame(NetworkConnection& connection, const RoomPlayerController& leaver);
    void OnLastConnectionGone();
    void BackToRoomForReplay();
    void ConnectAgainSoon();
    void ForgetSeries();

    int originMaxConnections = kMostSeats;
    bool isTryingToConnect = false;
    RoutineHandle reconnecting;
    RoutineHandle changingGame;
};

}  // namespace game::room
