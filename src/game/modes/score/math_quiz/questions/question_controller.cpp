/*
 * Draws a difficulty, a format and its values, works out the sum, and builds wrong answers around
 * the result. One strategy is drawn for each question and shapes its three wrong answers.
 * GetAnswer then repairs whatever InduceNextAnswer proposes, so a proposal may be negative or
 * already taken.
 */
#include "game/modes/score/math_quiz/questions/question_controller.h"

#include "game/modes/score/math_quiz/questions/expression.h"

namespace game::modes::math_quiz {
namespace {

int PlusOrMinus(int target, int amount) {
    return Random::Value() <= 0.5f ? target + amount : target - amount;
}

std::string DrawExpression(const DetailedDifficulty& format) {
    std::vector<int> values;
    values.reserve(format.valueRange.size());
    for (const RangeInt& range : format.valueRange) values.push_back(range.Draw());
    return FillLetters(format.formatString, values);
}

}  // namespace

Question QuestionController::GetQuestionObject(int currentTurn) {
    const int difficulty = _mathGameConfig.DifficultyOf(currentTurn).value().Draw();
    const std::string expression = DrawExpression(Random::Pick(_mathGameConfig.FormatsOf(difficulty)));
    const int rightAnswer = Evaluate(expression).value();
    const Answers answers = GetAnswer(rightAnswer);
    return {
        .index = currentTurn,
        .sendTime = static_cast<float>(Time::Real()),
        .question = expression,
        .answerA = std::to_string(answers[0]),
        .answerB = std::to_string(answers[1]),
        .answerC = std::to_string(answers[2]),
        .answerD = std::to_string(answers[3]),
        .indexRightAnswer = 1 + static_cast<int>(std::ranges::find(answers, rightAnswer) - answers.begin()),
    };
}

QuestionController::Answers QuestionController::GetAnswer(int rightAnswer) {
    const auto strategy = static_cast<Strategy>(Random::Range(0, static_cast<int>(Strategy::Count)));
    const int rightSlot = _sysRandom.Range(0, kAnswerCount - 1);
    const int decoy = RandomPlusMinusInRange(rightAnswer, 1, 15);
    const int step = strategy == Strategy::Tens ? 10 : 1;

    Answers answers{};
    answers[rightSlot] = rightAnswer;
    bool isFirst = true;
    for (int slot = 0; slot < kAnswerCount; ++slot) {
        if (slot == rightSlot) continue;
        int candidate = InduceNextAnswer(strategy, rightAnswer, decoy, std::exchange(isFirst, false));
        while (candidate <= 0 || std::ranges::count(answers, candidate) > 0) candidate += step;
        answers[slot] = candidate;
    }
    return answers;
}

int QuestionController::InduceNextAnswer(Strategy strategy, int rightAnswer, int decoy, bool isFirst) {
    if (strategy == Strategy::Tens) return PlusOrMinus(rightAnswer, 10 * _sysRandom.Range(1, 6));
    // These gather around the decoy instead of the right answer: a decoy of 9 proposes 7, 8, 10 or
    // 11.
    if (strategy == Strategy::Clustered) return RandomPlusMinusInRange(decoy, 1, 3);
    if (strategy == Strategy::OneLessFar && isFirst)
        return RandomPlusMinusInRange(rightAnswer, rightAnswer - 5, rightAnswer);
    return RandomPlusMinusInRange(rightAnswer, rightAnswer, rightAnswer + 10);
}

int QuestionController::RandomPlusMinusInRange(int target, int from, int to) {
    // The amount stays below the target, so subtracting it leaves at least 1: a target of 8 with 1
    // to 15 draws 1 to 7. Taking `end - 1` keeps the range from being empty, and a target of 1
    // then draws 0.
    const int end = std::min(to, target);
    return PlusOrMinus(target, _sysRandom.Range(std::min(from, end - 1), end));
}

}  // namespace game::modes::math_quiz
