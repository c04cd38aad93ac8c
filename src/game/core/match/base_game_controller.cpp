/*
 * Drives a match through preview, countdown, play and end, on the server and on the clients. The
 * server takes each step itself and broadcasts it, while a client follows the broadcasts or, if it
 * comes late, catches up from the server's phase. Delayed work runs in routines that notify the
 * subscribed listeners. After the end, the server ranks the players, sends out the points, waits
 * for its own leader board to finish and then moves the series on or shows the final board.
 */
#include "game/core/match/base_game_controller.h"

#include "game/core/audio/music.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/board/leader_board_canvas.h"
#include "game/core/board/leader_board_manager.h"
#include "game/core/camera/camera_shake.h"
#include "game/core/ghosts/ghost_master.h"
#include "game/core/hud/base_ui_controller.h"
#include "game/core/match/base_room_controller.h"
#include "game/core/match/match_analytics.h"
#include "game/core/match/match_hooks.h"
#include "game/core/match/ranking.h"
#include "game/core/score/game_score_manager.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/nrbf/data_seriaizer.h"
#include "game/foundation/timeout_helper.h"

namespace game::core {
namespace {

// Seconds of silence after which a connection is dropped.
constexpr float kTimeOutInPlay = 20;
constexpr float kTimeOutBetweenGames = 15;

// It fires in the next scene, when this one's controller is gone.
void OnNextGameTimeOut() {
    // A room here means that the next scene did load, so the room decides about starting. Without
    // one, the failure is logged and the player leaves.
    if (const auto room = GlobalGameManager::RoomController()) return room->CheckToStartGameWhenTimeout();
    CoreAnalytic::LogEvent("error_fail_to_Load_game_scene");
    if (const auto& leave = MatchHooks::Instance().leave) leave(false);
}

}  // namespace

void BaseGameController::OnCreate() {
    roomController = GetComponent<BaseRoomController>();
    GlobalGameManager::SetGameController(this);
}

// Notices need both the prefab and the hook. After each notice the room updates its text with the
// player count.
void BaseGameController::OnStartClient() {
    const MatchHooks& hooks = MatchHooks::Instance();
    if (!InGameNofiticationPrefab || !hooks.afterEachNotice) return;
    Object& notices = Instantiate(InGameNofiticationPrefab);
    hooks.afterEachNotice(notices).Subscribe(roomController.Get(), &BaseRoomController::UpdateTxtCountPlayer);
}

void BaseGameController::ServerHideLoadingCanvas() {
    RpcHideLoadingCanvas();
    if (const auto& lift = MatchHooks::Instance().liftCurtain) lift(true);
}

void BaseGameController::HideLoadingCanvas() const {
    if (const auto& lift = MatchHooks::Instance().liftCurtain) lift(false);
}

void BaseGameController::ShowLoadingCanvas() const {
    if (const auto& draw = MatchHooks::Instance().drawCurtain) draw({});
}

void BaseGameController::MapPreviewStart() {
    if (!RequireServer()) return;
    Log::Info("Map Preview Start!");
    StartMapPreview();
    RpcMapPreviewStart();
}

// Shared by the server's own start and by a client that catches up, so it sends nothing.
void BaseGameController::StartMapPreview() {
    Reach(MatchPhase::Preview);
    StartRoutine(IEMapPreviewStart());
}

Routine BaseGameController::IEMapPreviewStart() {
    co_await Seconds(0.5);
    mapPreviewSubcribers.Notify(&IMapPreview::MapPreviewStart);
}

void BaseGameController::StartCountdown() {
    if (!RequireServer() || IsEndGame()) return;
    Log::Info("Start Countdown!");
    Reach(MatchPhase::Countdown);
    countdownObj->Show();
    RpcStartCountDown();
}

// The client's side of the countdown. The UI is told even when there is no countdown object to
// show.
void BaseGameController::ShowCountdown() {
    Reach(MatchPhase::Countdown);
    if (countdownObj && !IsEndGame()) countdownObj->Show();
    uiController->StartCountdown();
}

void BaseGameController::GameSessionStart() {
    Log::Info("Game Session Start!");
    Reach(MatchPhase::Playing);
    GlobalGameManager::Instance().hasStartGame = true;
    StartRoutine(IEGameSessionStart());
    if (isGhostFeatured) Self().Add<GhostMaster>();
    MatchAnalytics::SessionStarted(gameName);
}

Routine BaseGameController::IEGameSessionStart() {
    // Listeners are notified a frame after the phase has changed. On the server they come before
    // the broadcast, and the silence limit for play is set on both sides before the clients are
    // told to start.
    co_await NextFrame();
    gameSessionSubscribers.Notify(&IGameSession::GameSessionStart);
    if (!IsServer()) co_return;
    SetTimeOutTime(kTimeOutInPlay);
    RpcSetTimeOutTime(kTimeOutInPlay);
    RpcGameSessionStart();
}

// A device that is already playing, perhaps because it caught up, ignores the broadcast and does
// not start its session twice.
void BaseGameController::FollowSessionStart() {
    if (phase < MatchPhase::Playing) GameSessionStart();
}

// The comparison needs the phases to be declared in the order of play. A client still loading when
// the server plays runs the preview and then the session, without the countdown. One already in
// the preview goes straight to the server's phase.
void BaseGameController::CatchUp(MatchPhase serverPhase) {
    HideLoadingCanvas();
    // A client that was only slow to report has had every broadcast.
    if (phase >= serverPhase) return;
    if (phase == MatchPhase::Loading) StartMapPreview();
    if (serverPhase == MatchPhase::Countdown) ShowCountdown();
    if (serverPhase == MatchPhase::Playing) GameSessionStart();
    if (serverPhase == MatchPhase::Ended) GameSessionEnd();
}

void BaseGameController::GameSessionEnd() {
    // Stops a second call, which would run the end routine, the broadcast and the analytics again.
    if (IsEndGame()) return;
    Reach(MatchPhase::Ended);
    if (countdownObj) countdownObj->Hide();
    StartRoutine(IEGameSessionEnd());
    if (IsServer()) RpcGameSessionEnd();
    const auto& metPlayers = MatchHooks::Instance().metPlayers;
    if (!IsServer() && metPlayers && roomController) metPlayers(roomController->Participants());
    MatchAnalytics::SessionEnded(gameName);
}

// Listeners hear of the end after 1 second, and the server opens the leader board 2.5 seconds
// later, 3.5 in all. Clients stop there and wait for the points to arrive.
Routine BaseGameController::IEGameSessionEnd() {
    Time::SetScale(1);
    co_await Seconds(1);
    SoundManager::Instance().PlayGameCompleted();
    if (const auto music = BackgroundMusicController::Instance(); music && IsClient())
        music->StopCurrentBackGroundSound();
    gameSessionSubscribers.Notify(&IGameSession::GameSessionEnd);
    co_await Seconds(2.5);
    if (!IsServer()) co_return;

    // The server's own show sets the pace of the series, even where nobody sees it.
    CalculatePlayersScoreAndShowLeaderBoard();
    // Waits first for the board to begin and then for it to finish. With the second wait alone, a
    // board that had not yet begun would pass for one that was done.
    const auto isShowing = [] { return LeaderBoardCanvas::Instance()->IsCalculatingLeaderBoard; };
    while (!isShowing()) co_await NextFrame();
    while (isShowing()) co_await NextFrame();
    Log::Error("prepare show next game");

    const MatchHooks& series = MatchHooks::Instance();
    // Game 5 of 5 is the last, while game 4 of 5 goes on. A match without the series hooks counts
    // as the last too.
    if (!series.gameIndex || !series.gameCount || series.gameIndex() == series.gameCount()) {
        Log::Info("Last game roi");
        if (IsClient()) LeaderBoardManager::Instance()->ShowEndGameLeaderBoard();
        co_return;
    }
    co_await Seconds(1);
    GoToNextGame();
}

// Scores are calculated before the ranking, which reads the converted score of each participant.
// Anywhere but on the server the result is empty.
PointsMap BaseGameController::CalculatePlayerRankDataInGame() {
    if (!RequireServer()) return {};
    roomController->PlayersCalculateScore();
    return RankBy(roomController->Participants(), &BasePlayerController::convertedGameScore);
}

void BaseGameController::CalculatePlayersScoreAndShowLeaderBoard() {
    const PointsMap points = CalculatePlayerRankDataInGame();
    // The points are stored before the board is shown, the same order that a client keeps in
    // ReceivePoints.
    GameScoreManager::Instance().dictPlayerScore = points;
    const MatchHooks& series = MatchHooks::Instance();
    if (series.gameIndex && series.gameCount) {
        Log::Info("game index in leader board: {}, total: {}", series.gameIndex(), series.gameCount());
    }
    LeaderBoardManager::Instance()->ShowLeaderBoard();

    Log::Info("Server rpc show leader board");
    RpcUpdatePlayerScoresAndShowLeaderBoard(DataSeriaizer::SerializeDictionary(points));
}

void BaseGameController::ReceivePoints(const Bytes& encoded) const {
    // Even with no points the board must open, for that is what moves this device on to the next game.
    const PointsMap points = DataSeriaizer::DeserializeDictionary(encoded).value_or(PointsMap{});
    Log::Info("Num player: {}", points.size());
    GameScoreManager::Instance().dictPlayerScore = points;
    LeaderBoardManager::Instance()->ShowLeaderBoard();
}

void BaseGameController::GoToNextGame() const {
    // The shorter limit for the time between games is set here and on the clients before the scene
    // is left.
    SetTimeOutTime(kTimeOutBetweenGames);
    RpcSetTimeOutTime(kTimeOutBetweenGames);
    // Captures nothing, so it does not depend on this controller still existing when the curtain
    // hook calls it. The loading time-out starts once the next game has been requested.
    const auto next = [] {
        Log::Info("Next Game");
        if (const auto& next = MatchHooks::Instance().nextGame) next();
        TimeoutHelper::Instance().StartTimeOut(BaseRoomController::kLoadingTimeOut, OnNextGameTimeOut);
    };
    if (const auto& draw = MatchHooks::Instance().drawCurtain) {
        draw(next);
    } else {
        next();
    }
    RpcShowLoadingCanvas();
}

void BaseGameController::OnPlayerFinishGame(PlayerId playerId) {
    Log::Info("OnPlayerFinish Game {}", playerId);
    playerStatusSubcribers.Notify(&IPlayerStatus::OnPlayerFinishGame, playerId);
}

void BaseGameController::OnPlayerDisconnected(PlayerId playerId, const std::string& playerName) {
    playerConnectionStateSubcribers.Notify(&IPlayerConnectionStateListener::OnPlayerDisconnected, playerId, playerName);
}

// Leaving is handed to the confirmation as a callback, so nothing is logged or left until that
// hook calls it. Without the hook, a request to quit does nothing.
void BaseGameController::Quit(GameEnum gameCalled) {
    const auto leave = [gameCalled] {
        MatchAnalytics::FireEventQuitGame(gameCalled);
        if (const auto& leaveRoom = MatchHooks::Instance().leave) leaveRoom(true);
    };
    if (const auto& confirm = MatchHooks::Instance().confirmQuit) confirm(leave);
}

void BaseGameController::ShakeCamera() const {
    if (!camShake) return Log::Error("Camera shake not found");
    camShake->Shake(0.8f);
}

// With no hook set, the connection's limit stays as it is.
void BaseGameController::SetTimeOutTime(float seconds) const {
    if (const auto& limit = MatchHooks::Instance().silenceLimit) limit(seconds);
}

}  // namespace game::core
