// Makes up the questions: a sum, its result, and three wrong answers that look as if they could be right.
#pragma once

#include "game/modes/score/math_quiz/questions/math_game_config.h"
#include "game/modes/score/math_quiz/questions/question.h"

namespace game::modes::math_quiz {

inline constexpr int kAnswerCount = 4;

class QuestionController {
public:
    using Answers = std::array<int, kAnswerCount>;

    // The configuration comes from MathGameConfig::Load, and outlives this.
    explicit QuestionController(const MathGameConfig& config) : _mathGameConfig(config) {}

    // For a question's number, from 1.
    Question GetQuestionObject(int currentTurn);
    // The right answer stands in A, B or C. The wrong ones are positive, and all four differ.
    Answers GetAnswer(int rightAnswer);

private:
    // How the wrong answers of one question stray from the right one.
    enum class Strategy { Far, OneLessFar, Clustered, Tens, Count };

    int InduceNextAnswer(Strategy strategy, int rightAnswer, int decoy, bool isFirst);
    int RandomPlusMinusInRange(int target, int from, int to);

    const MathGameConfig& _mathGameConfig;
    RandomStream _sysRandom{Random::Stream().Bits()};
};

}  // namespace game::modes::math_quiz
