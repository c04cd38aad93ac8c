/*
 * Turns a submitted answer into points, and then into what the class sees. SubmitAnswer changes
 * the score, and RpcShowResult carries the verdict to ShowResult, which counts it and starts the
 * animation, the turn and the floating points. isPlayerAnswer lets one answer through, so it has
 * to be cleared before the next question. The counts sent to analytics come from ShowResult, not
 * from the score.
 */
#include "game/modes/score/math_quiz/math_player_controller.h"

#include "game/core/audio/sound_manager.h"
#include "game/core/hud/add_score_effect.h"
#include "game/modes/score/math_quiz/math_game_controller.h"
#include "game/modes/shared/effects.h"
#include "platform/engine/tween.h"

namespace game::modes::math_quiz {

float MathPlayerController::CalculateTimeWhenSubmit() {
    stopwatch.Stop();
    return static_cast<float>(stopwatch.Elapsed());
}

// A NaN would stay in the sum for good, and a negative time would better the pupil's place among
// equal scores, so neither is added.
void MathPlayerController::AddTimeSubmitAnswer(float seconds) {
    if (isPlayerFinish || !std::isfinite(seconds) || seconds < 0) return;
    timeSubmitAnswer = timeSubmitAnswer + seconds;
}

void MathPlayerController::SubmitAnswer(int answerIndex) {
    MathGameController& game = *MathGameController::Instance();
    if (isPlayerFinish || isPlayerAnswer || !game.RightAnswerIndex()) return;
    isPlayerAnswer = true;

    const MathGameConfig& config = game.mathGameConfig;
    const bool isCorrect = game.ServerCheckAnswer(answerIndex);
    if (!isCorrect) game.PlayerAnswerWrong(*this);
    const int numCorrectSoFar = game.OnPlayerSubmitAnswer(isCorrect);
    // The count must include this answer: the third right one gives 3 and earns bonusPoints[2],
    // while a count of 0 would make at() throw.
    const int points = isCorrect ? config.bonusPoints.at(numCorrectSoFar - 1) : -config.punishPoint;
    // With a score of 3 and a punishPoint of 5 the score stops at 0, but ShowResult is still given
    // -5.
    visualScore = std::max(0, visualScore + points);
    RpcShowResult(isCorrect, points);
}

void MathPlayerController::ShowResult(bool isCorrect, int point) {
    if (HasAuthority()) MathGameController::Instance()->ShowLocalResult(isCorrect);
    ++(isCorrect ? numCorrect : numWrong);
    if (Random::Value() < percentShowThinking) (isCorrect ? thinkingTrue : thinkingWrong)->Show();
    isCorrect ? PlayScoreAnimation() : PlayLoseAnimation();
    TurnTo(180);
    AddScoreEffectManager::Instance()->ShowAddScoreEffect(*pointsAnchor, point);
}

// Every client is told the result, so the sounds need no relay.
void MathPlayerController::PlayScoreAnimation() const {
    playerAnimatorController->PlayVictoryAnimation();
    SpawnEffect(scoreEffect, electricTarget->Position());
    SoundManager::Instance().PlayCorrectSound();
}

void MathPlayerController::PlayLoseAnimation() const {
    playerAnimatorController->PlayLostAnimation();
    SoundManager::Instance().PlayWrongSound();
}

void MathPlayerController::FaceTheBoard() {
    playerAnimatorController->PlayIdleAnimation();
    TurnTo(0);
}

void MathPlayerController::TurnTo(float degrees) {
    const auto turn = [this](float angle) {
        yaw = angle;
        model->SetLocalRotation(Euler({0, yaw, 0}));
    };
    // An unfinished turn is stopped first, or two tweens would set yaw at once. The new one starts
    // from the yaw reached so far, so the model does not jump.
    StopTweens();
    Tween(*this, yaw, degrees, turn, {.seconds = 0.3f, .ease = Ease::OutBack});
}

void MathPlayerController::PlayerEndGame() {
    PlayerFinishGameAnalyticsProcess(GameEnum::MathGame, InduceDataForEndStatusEvent());
    if (IsServer()) GlobalGameManager::RoomController()->OnPlayerCompleteGame(*this);
}

void MathPlayerController::CalculateScore() {
    Log::Info("player {} score : {},  time submit score: {}", playerName, visualScore, timeSubmitAnswer);
    convertedGameScore = static_cast<float>(visualScore.Get());
}

EventParameters MathPlayerController::InduceDataForEndStatusEvent() const {
    return {{"numCorrect", numCorrect}, {"numWrong", numWrong}};
}

}  // namespace game::modes::math_quiz
