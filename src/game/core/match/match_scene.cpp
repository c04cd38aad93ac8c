/*
 * Finds the shared parts of a game scene by name under the root and hangs the common components on
 * them. The constructor adds the leaderboards, the music and the guide text; AddControllers then
 * creates the mode's controllers and has Connect join them to each other and to the HUD.
 * AddCountdown and PlaceNotices look up the game controller on the match object, so they must come
 * after AddControllers.
 */
#include "game/core/match/match_scene.h"

#include "game/core/audio/music.h"
#include "game/core/board/leader_board_manager.h"
#include "game/core/camera/camera_shake.h"
#include "game/core/clocks/start_game_countdown_controller.h"
#include "game/core/hud/add_score_effect.h"
#include "game/core/hud/guide_text_show_on_start.h"
#include "game/core/hud/players_alive_tracker.h"
#include "game/core/hud/racing_position_tracker.h"
#include "game/core/hud/score_board.h"
#include "game/core/match/match_hooks.h"
#include "platform/ui/rect.h"

namespace game::core {

MatchScene::MatchScene(Object& root, const Game& definition)
    : hud(root.Find("Hud")), match(root.AddChild("Match")), title(definition.gameTitle) {
    root.AddChild("LeaderBoards").Add<LeaderBoardManager>();
    BackgroundMusicController::Wire(root.AddChild("Music"), EnumName(title), definition.backgroundMusic);
    auto& guide = hud.Add<GuideTextShowOnStart>();
    guide.txtGuide = hud.Find<Text>("Guide");
    guide.txtGuide->text = definition.instruction;
}

void MatchScene::Connect(BaseGameController& game, BaseUIController& ui) const {
    game.gameName = ui.gameEnum = title;
    game.uiController = ui;
    // Searched from the scene's root, because the camera is not looked for under the HUD.
    game.camShake = hud.SceneRoot().GetComponentInChildren<CameraShake>();
    // PlaceNotices later wraps the wiring of this template, so it has to be set by then.
    game.InGameNofiticationPrefab = MatchHooks::Instance().notices;

    ui.waitingTxt = hud.Find("Waiting");
    ui.quitBtn = hud.Find<Button>("Quit");
    ui.x2SpeedButton = hud.Find<Button>("DoubleSpeed");
    ui.gameOverUI = hud.Find("GameOver");
}

void MatchScene::AddCountdown() const {
    Object& object = hud.Find("Countdown");
    auto& countdown = object.Add<StartGameCountdownController>();
    countdown.digits = {object.Find("3"), object.Find("2"), object.Find("1")};
    countdown.go = object.Find("Go");
    match.Require<BaseGameController>().countdownObj = object;
}

CountDownClockController& MatchScene::AddClock(int gameTime) const {
    hud.Find("Clock").Show();
    auto& clock = match.Add<CountDownClockController>();
    clock.clockText = hud.Find<Text>("Clock/Time");
    clock.gameTime = gameTime;
    return clock;
}

// The component goes on the match object, beside the game controller, because
// BaseSpectatingGameController finds it there with GetComponent.
SpectatingModeController& MatchScene::AddSpectating(ICamFollow& camera) const {
    auto& spectating = match.Add<SpectatingModeController>();
    spectating.iCamFollow = camera;
    spectating._spectatingUITxt = hud.Find("Spectating");
    return spectating;
}

void MatchScene::AddAliveCounter() const {
    auto& tracker = hud.Add<PlayersAliveTracker>();
    tracker.counter = hud.Find("Alive");
    tracker._txtPlayerAlive = hud.Find<Text>("Alive/Label");
}

void MatchScene::AddRacingPositions(float startZ, const std::vector<float>& checkPointsZ) const {
    RacingPositionTracker::Wire(Instantiate({"match/race_bar"}, {.parent = hud}), startZ, checkPointsZ);
}

void MatchScene::AddScoreBoard() const {
    Instantiate({"match/score_list"}, {.parent = hud}).Add<ScoreBoard>();
}

void MatchScene::AddScoreEffects() const {
    hud.AddChild("ScoreEffects").Add<AddScoreEffectManager>();
}

void MatchScene::PlaceNotices(float depth) const {
    Template& notices = match.Require<BaseGameController>().InGameNofiticationPrefab;
    // The old wiring is copied into the closure before the assignment replaces it; otherwise the
    // new wiring would call itself without end. It runs first, so the placing below has the last
    // word. After a second call the newest depth wins for the same reason.
    notices.wire = [wire = notices.wire, depth](Object& root) {
        wire(root);
        Rect& banner = root.Find<Rect>("Banner");
        banner.anchor = {.min = {0.5f, 1}, .max = {0.5f, 1}};
        // Counted down from the anchor at the top centre: a depth of 120 puts the banner at {0,
        // -120}.
        banner.at = {0, -depth};
    };
}

}  // namespace game::core
