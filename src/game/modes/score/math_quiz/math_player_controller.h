// A pupil. Its owner times and sends the answer, the server judges it, and every client shows the result.
#pragma once

#include "game/core/players/base_player_controller.h"

namespace game::modes::math_quiz {

class MathPlayerController : public BasePlayerController {
public:
    Command<int> CmdSubmitAnswer{this, "CmdSubmitAnswer", &MathPlayerController::SubmitAnswer};
    Command<float> CmdAddTimeSubmitAnswer{this, "CmdAddTimeSubmitAnswer", &MathPlayerController::AddTimeSubmitAnswer};
    Rpc<bool, int> RpcShowResult{this, "RpcShowResult", Skip::Nobody, &MathPlayerController::ShowResult};

    Synced<float> timeSubmitAnswer{this};  // seconds, over all questions

    Ref<Object> model;
    Ref<Object> electricTarget;
    Ref<Object> pointsAnchor;  // what the floating points rise from
    Template scoreEffect;
    // Thought bubbles, which hide themselves.
    Ref<Object> thinkingTrue;
    Ref<Object> thinkingWrong;
    float percentShowThinking = 0.35f;

    bool isPlayerAnswer = false;  // to the current question; on the server

    // On the owner.
    void StartCountTime() { stopwatch.Restart(); }
    float CalculateTimeWhenSubmit();
    void PlayerEndGame();

    // On the server. Only the first answer to an open question counts.
    void SubmitAnswer(int answerIndex);
    void AddTimeSubmitAnswer(float seconds);

    void GetElectricHit() const { playerAnimatorController->PlayElectricShockAnimation(); }
    void FaceTheBoard();

    void GameSessionStart() override { HideNameTxt(); }
    void CalculateScore() override;
    EventParameters InduceDataForEndStatusEvent() const override;

private:
    void ShowResult(bool isCorrect, int point);
    void PlayScoreAnimation() const;
    void PlayLoseAnimation() const;
    void TurnTo(float degrees);

    Stopwatch stopwatch;
    int numCorrect = 0;
    int numWrong = 0;
    float yaw = 0;
};

}  // namespace game::modes::math_quiz
