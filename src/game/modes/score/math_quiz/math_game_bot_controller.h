// A bot answers after a moment's thought: rightly at first, and then wrongly more and more often.
#pragma once

#include "game/core/players/base_bot_controller.h"

namespace game::modes::math_quiz {

struct MathGameAIConfig {
    int numAnswerSureRight = 0;
    float minTimeAnswer = 0;  // seconds
    // The chance of a wrong answer after the sure ones.
    float startPercentDie = 0;
    float maxPercentDie = 0;
    float percentDieIncreaseEachTurn = 0;

    // For a question's number, from 1.
    float PercentDie(int turn) const;
};

class MathGameAI : public BaseBotAI {
public:
    explicit MathGameAI(const MathGameAIConfig& config) : _aiConfig(config) {}

    void SubmitAnswer() { StartRoutine(IESubmitAnswerDelay()); }

private:
    void OnDisable() override { StopAllRoutines(); }
    Routine IESubmitAnswerDelay();

    MathGameAIConfig _aiConfig;
    int _currTurn = 0;
};

class MathGameBotController : public BaseBotController {
public:
    void SubmitRightAnswer() const;
    void SubmitWrongAnswer() const;

protected:
    void OnStartServer() override;

private:
    void GetQuestion() const { botAI.As<MathGameAI>()->SubmitAnswer(); }
};

}  // namespace game::modes::math_quiz
