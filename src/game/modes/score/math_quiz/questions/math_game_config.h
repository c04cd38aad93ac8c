// What the operator can tune about the quiz.
#pragma once

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::modes::math_quiz {

struct RangeInt {
    int from = 0;
    int to = 0;  // never drawn, unless it equals `from`

    int Draw() const { return Random::Range(from, to); }
};
BOOST_DESCRIBE_STRUCT(RangeInt, (), (from, to))

struct ValueRange {
    int quizID = 0;  // the question's number
    RangeInt difficulty;
};
BOOST_DESCRIBE_STRUCT(ValueRange, (), (quizID, difficulty))

struct DetailedDifficulty {
    std::string formatString;          // such as "a*(b+c)"
    std::vector<RangeInt> valueRange;  // one for each letter
    int difficulty = 0;
};
BOOST_DESCRIBE_STRUCT(DetailedDifficulty, (), (formatString, valueRange, difficulty))

struct MathGameConfig {
    // The remote one, or the built-in one when a whole quiz could not be played with that.
    static MathGameConfig Load();

    int numberOfQuestions = 0;
    float timeEachRound = 0;       // seconds
    std::vector<int> bonusPoints;  // for the first right answer, the second, and so on
    int punishPoint = 0;
    std::vector<DetailedDifficulty> detailedDifficulty;
    std::vector<ValueRange> valueRange;

    std::optional<RangeInt> DifficultyOf(int question) const;
    std::vector<DetailedDifficulty> FormatsOf(int difficulty) const;
};
BOOST_DESCRIBE_STRUCT(MathGameConfig, (),
                      (numberOfQuestions, timeEachRound, bonusPoints, punishPoint, detailedDifficulty, valueRange))

}  // namespace game::modes::math_quiz
