/*
 * On each question the server sends, the bot waits a random time, records it, and submits either
 * the right answer or none. The chance of failing grows with the number of questions it has been
 * asked.
 */
#include "game/modes/score/math_quiz/math_game_bot_controller.h"

#include "game/modes/score/math_quiz/math_game_controller.h"

namespace game::modes::math_quiz {
namespace {

constexpr float kMaxTimeAnswer = 3;  // seconds

}  // namespace

float MathGameAIConfig::PercentDie(int turn) const {
    if (turn <= numAnswerSureRight) return 0;
    const float increase = static_cast<float>(turn - numAnswerSureRight) * percentDieIncreaseEachTurn;
    // With 3 sure answers, a start of 10, a step of 5 and a maximum of 30, turn 4 gives 15 and
    // turn 8 gives 35, cut to 30. The start must not exceed the maximum, as std::clamp requires.
    return std::clamp(startPercentDie + increase, startPercentDie, maxPercentDie);
}

Routine MathGameAI::IESubmitAnswerDelay() {
    const float delay = Random::Range(_aiConfig.minTimeAnswer, kMaxTimeAnswer);
    co_await Seconds(delay);
    Self().Require<MathPlayerController>().AddTimeSubmitAnswer(delay);

    // Incremented first, so the first question counts as turn 1.
    const float percentDie = _aiConfig.PercentDie(++_currTurn);
    if (percentDie > 0) Log::Info("Percent die: {}", percentDie);
    const auto bot = botController.As<MathGameBotController>();
    Random::Value() * 100 < percentDie ? bot->SubmitWrongAnswer() : bot->SubmitRightAnswer();
}

void MathGameBotController::OnStartServer() {
    MathGameController::Instance()->OnSendQuestion.Subscribe(this, &MathGameBotController::GetQuestion);
}

void MathGameBotController::SubmitRightAnswer() const {
    const int rightAnswer = MathGameController::Instance()->RightAnswerIndex().value_or(kNoAnswer);
    playerController.As<MathPlayerController>()->SubmitAnswer(rightAnswer);
}

void MathGameBotController::SubmitWrongAnswer() const {
    playerController.As<MathPlayerController>()->SubmitAnswer(kNoAnswer);
}

}  // namespace game::modes::math_quiz
