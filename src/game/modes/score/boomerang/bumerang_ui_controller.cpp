/*
 * Runs the score flashes and the throw input of the boomerang HUD. The throw button starts hidden,
 * appears at the session's start if the local player is a boomerang player, and goes at the game's
 * end. Taps on the open field follow it, because they count only while the button is active. Both
 * ways of throwing end in the player's ClientPlayThrowAnimation. A hit's score is turned into a
 * part type, which picks the flash to show.
 */
#include "game/modes/score/boomerang/bumerang_ui_controller.h"

#include "game/core/audio/sound_manager.h"
#include "game/modes/score/boomerang/bumerang_player_controller.h"
#include "platform/ui/input.h"

namespace game::modes::boomerang {

void ScoreEffectController::HideAll() const {
    for (const auto& effect : {hitBallEffect, hitBunnyEffect, hitBombEffect}) {
        if (effect) effect->Hide();
    }
}

void ScoreEffectController::ShowScoreEffect(TargetPartType type) {
    HideAll();
    // The previous flash's hide may still be pending. Left running, it would cut a flash that
    // starts 0.5 s later down to 0.4 s instead of the full 0.9.
    CancelInvokes();
    Ref<Object> shown;
    if (type == TargetPartType::RABIT) shown = hitBunnyEffect;
    if (type == TargetPartType::BOMB) shown = hitBombEffect;
    if (type == TargetPartType::BALL) shown = hitBallEffect;
    if (!shown) return;
    shown->Show();
    Invoke(showTime, [this] { HideAll(); });
}

void BumerangScore::ShowScoreEffect(int point) const {
    Ref<ParticleSystem> burst;
    if (point == TargetMonster::BALL_SCORE) burst = hitBallScore;
    if (point == TargetMonster::RABBIT_SCORE) burst = hitRabbitScore;
    if (point == TargetMonster::BOMB_SCORE) burst = hitBombScore;
    if (burst) burst->Play();
}

void BumerangGameUIController::OnStart() {
    BaseUIController::OnStart();
    throwBumerangButton->Self().Hide();
}

void BumerangGameUIController::GameSessionStart() {
    BaseUIController::GameSessionStart();
    if (const auto player = GlobalGameManager::LocalPlayerController().As<BumerangPlayerController>()) {
        // Once, however often a late loader is caught up.
        throwBumerangButton->onBtnClick.Unsubscribe(player.Get());
        throwBumerangButton->onBtnClick.Subscribe(player.Get(), &BumerangPlayerController::ClientPlayThrowAnimation);
        throwBumerangButton->Self().Show();
    }
    scoreBoxes->Show();
    scoreBoxes->SetTargetForScoreBoard();
    // The exchange returns the old value, so a repeated session start adds no second subscription.
    if (!std::exchange(isSubscribedToClock, true)) {
        countdownClock->OnTimeOut.Subscribe(this, &BumerangGameUIController::EndGameByTheClock);
    }
}

// Only the server ends it; the clients hear of it from there.
void BumerangGameUIController::EndGameByTheClock() const {
    if (NetworkServer::Active()) GlobalGameManager::EndGame();
}

void BumerangGameUIController::MiniGameEnd() {
    BaseUIController::MiniGameEnd();
    throwBumerangButton->Self().Hide();
    isEndGame = true;
}

void BumerangGameUIController::ShowScoreEffect(int score) const {
    if (score == TargetMonster::BALL_SCORE) return scoreEffController->ShowScoreEffect(TargetPartType::BALL);
    if (score == TargetMonster::RABBIT_SCORE) return scoreEffController->ShowScoreEffect(TargetPartType::RABIT);
    scoreEffController->ShowScoreEffect(TargetPartType::BOMB);
    GlobalGameManager::GameController()->ShakeCamera();
}

void BumerangGameUIController::OnUpdate() {
    const Input& input = Input::Instance();
    // A touch over a control is left to that control, or a press on the throw button would also
    // count as a tap on the field.
    if (isEndGame || !throwBumerangButton->Self().IsActive() || input.PointerOverControl() ||
        !input.FirstTouchIs(TouchPhase::Began)) {
        return;
    }
    SoundManager::Instance().PlayGameButton();
    ThrowByTap();
}

void BumerangGameUIController::ThrowByTap() const {
    CooldownButton& button = *throwBumerangButton;
    if (!button.CanClick()) return;
    const auto player = GlobalGameManager::LocalPlayerController().As<BumerangPlayerController>();
    if (!player) return;
    // This path does not go through the button's click, so it restarts the rest itself, and only
    // once there is a player to throw.
    button.ResetTime();
    player->ClientPlayThrowAnimation();
}

}  // namespace game::modes::boomerang
