// Takes one match from the ready screen to the leaderboard. Each step runs on the server first, which then repeats it
// on the clients. Every game scene has exactly one, of its mode's own class.
#pragma once

#include "game/core/match/game_enum.h"
#include "game/core/match/global_game_manager.h"
#include "game/core/match/listeners.h"
#include "platform/net/net.h"

namespace game::core {

class BaseUIController;
class CameraShake;

BOOST_DEFINE_ENUM_CLASS(MatchPhase, Loading, Preview, Countdown, Playing, Ended)

class BaseGameController : public NetworkBehaviour,
                           public IGameSession,
                           public ICalculateRank,
                           public IPlayerConnectionStateListener,
                           public IPlayerStatus,
                           public IMapPreview {
public:
    Rpc<> RpcHideLoadingCanvas{this, "RpcHideLoadingCanvas", Skip::Server, &BaseGameController::HideLoadingCanvas};
    Rpc<> RpcMapPreviewStart{this, "RpcMapPreviewStart", Skip::Server, &BaseGameController::StartMapPreview};
    Rpc<> RpcStartCountDown{this, "RpcStartCountDown", Skip::Nobody, &BaseGameController::ShowCountdown};
    Rpc<> RpcGameSessionStart{this, "RpcGameSessionStart", Skip::Server, &BaseGameController::FollowSessionStart};
    Rpc<float> RpcSetTimeOutTime{this, "RpcSetTimeOutTime", Skip::Nobody, &BaseGameController::SetTimeOutTime};
    Rpc<> RpcGameSessionEnd{this, "RpcGameSessionEnd", Skip::Server, &BaseGameController::GameSessionEnd};
    Rpc<PlayerId, std::string> RpcNotifyClientDisconnected{this, "RpcNotifyClientDisconnected", Skip::Server,
                                                           &BaseGameController::OnPlayerDisconnected};
    Rpc<Bytes> RpcUpdatePlayerScoresAndShowLeaderBoard{this, "RpcUpdatePlayerScoresAndShowLeaderBoard", Skip::Server,
                                                       &BaseGameController::ReceivePoints};
    Rpc<> RpcShowLoadingCanvas{this, "RpcShowLoadingCanvas", Skip::Nobody, &BaseGameController::ShowLoadingCanvas};

    GameEnum gameName = GameEnum::MathGame;
    Ref<BaseUIController> uiController;
    Ref<BaseRoomController> roomController;
    Ref<CameraShake> camShake;
    Ref<Object> countdownObj;  // absent in a scene with no countdown
    Template InGameNofiticationPrefab;
    bool isGhostFeatured = false;
    bool canPlaySinglePlayer = false;

    bool isPlayingCutScene = false;   // for modes that open with one
    bool isFirstPlayerReady = false;  // on the server

    MatchPhase Phase() const { return phase; }
    bool IsEndGame() const { return phase == MatchPhase::Ended; }
    bool HasCountdown() const { return static_cast<bool>(countdownObj); }
    // This phone hosts the match for its player and bots.
    bool IsLocalPlayMode() const { return IsServer() && IsClient(); }

    void RegisterGameSessionEvent(const Ref<IGameSession>& listener) { gameSessionSubscribers.Add(listener); }
    void UnRegisterGameSessionEvent(const IGameSession* listener) { gameSessionSubscribers.Remove(listener); }
    void RegisterPlayerStatusListener(const Ref<IPlayerStatus>& listener) { playerStatusSubcribers.Add(listener); }
    void RemovePlayerStatusListener(const IPlayerStatus* listener) { playerStatusSubcribers.Remove(listener); }
    void RegisterPlayerConnectionStateListener(const Ref<IPlayerConnectionStateListener>& listener) {
        playerConnectionStateSubcribers.Add(listener);
    }
    void RemovePlayerConnectionStateListener(const IPlayerConnectionStateListener* listener) {
        playerConnectionStateSubcribers.Remove(listener);
    }
    void RegisterMapPreviewListener(const Ref<IMapPreview>& listener) { mapPreviewSubcribers.Add(listener); }
    void RemoveMapPreviewListener(const IMapPreview* listener) { mapPreviewSubcribers.Remove(listener); }

    // The server's steps, in order.
    void ServerHideLoadingCanvas();
    void MapPreviewStart() override;
    void StartCountdown();
    // Rules go through GlobalGameManager. A mode's override calls these, and runs on every device.
    void GameSessionStart() override;
    void GameSessionEnd() override;
    // By `convertedGameScore`, highest first; equals keep the order in which they joined.
    PointsMap CalculatePlayerRankDataInGame() override;

    // Brings a client that loaded late to where the server is.
    void CatchUp(MatchPhase serverPhase);

    // These only tell this device's subscribers.
    void OnPlayerFinishGame(PlayerId playerId) final;
    void OnPlayerDisconnected(PlayerId playerId, const std::string& playerName) override;

    // See BaseSpectatingGameController.
    virtual void StartSpectatingMode() {}
    virtual void RegisterSpectatingModeEvent(const Ref<ISpectatingMode>&) {}
    virtual void RemoveSpectatingModeListener(const ISpectatingMode*) {}

    // Asks the player whether to leave.
    virtual void Quit(GameEnum gameCalled);
    void ShakeCamera() const;
    // How long a connection may stay silent.
    void SetTimeOutTime(float seconds) const;

protected:
    void OnCreate() override;
    void OnStartClient() override;

    virtual void ShowCountdown();
    virtual Routine IEGameSessionStart();

private:
    void Reach(MatchPhase next) { phase = std::max(phase, next); }
    void HideLoadingCanvas() const;
    void ShowLoadingCanvas() const;
    void StartMapPreview();
    void FollowSessionStart();
    Routine IEMapPreviewStart();
    Routine IEGameSessionEnd();

    void CalculatePlayersScoreAndShowLeaderBoard();
    void ReceivePoints(const Bytes& encoded) const;
    void GoToNextGame() const;

    MatchPhase phase = MatchPhase::Loading;
    Subscribers<IGameSession> gameSessionSubscribers;
    Subscribers<IPlayerStatus> playerStatusSubcribers;
    Subscribers<IPlayerConnectionStateListener> playerConnectionStateSubcribers;
    Subscribers<IMapPreview> mapPreviewSubcribers;
};

}  // namespace game::core
