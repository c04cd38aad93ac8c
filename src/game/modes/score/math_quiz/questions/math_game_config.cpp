/*
 * Checks a whole configuration before a quiz is played with it, and looks up difficulties and
 * formats during play. FaultOf names the first fault it finds, or nothing if the configuration
 * will do. QuestionController relies on these checks: it takes a difficulty and picks a format
 * without testing that there is one.
 */
#include "game/modes/score/math_quiz/questions/math_game_config.h"

#include "game/core/match/base_room_controller.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/modes/score/math_quiz/questions/expression.h"

namespace game::modes::math_quiz {
namespace {

// No draw can give more than the largest values do when nothing is subtracted.
bool IsAlwaysSolvable(const DetailedDifficulty& format) {
    std::vector<int> lowest;
    std::vector<int> largest;
    for (const RangeInt& range : format.valueRange) {
        // This also keeps std::abs below from overflowing on the smallest int.
        if (std::min(range.from, range.to) < -kLargestResult) return false;
        lowest.push_back(range.from);
        largest.push_back(std::max(std::abs(range.from), std::abs(range.to)));
    }
    std::string worstCase = FillLetters(format.formatString, largest);
    // For "a-b*c" with largest sizes 9, 5 and 4 this tries "9+5*4", which is 29, and no draw gets
    // further from zero. The sizes are not negative, so each minus replaced here comes from the
    // format. The lowest values are tried with the format's own signs.
    std::ranges::replace(worstCase, '-', '+');
    return Evaluate(FillLetters(format.formatString, lowest)) && Evaluate(worstCase);
}

bool CanAsk(const MathGameConfig& config, int question) {
    const auto range = config.DifficultyOf(question);
    if (!range) return false;
    int difficulty = range->from;
    // The end of the range is left out, as in Draw: 2 to 5 checks 2, 3 and 4, while 3 to 3 checks
    // 3 once.
    do {
        if (config.FormatsOf(difficulty).empty()) return false;
    } while (difficulty < range->to && ++difficulty < range->to);
    return true;
}

std::optional<std::string> FaultOf(const MathGameConfig& config) {
    if (config.numberOfQuestions < 1 || config.timeEachRound <= 0) return "it has no questions, or no time for them";
    // Everyone may answer right, and SubmitAnswer needs an entry for each right answer.
    if (std::ssize(config.bonusPoints) < BaseRoomController::MAX_PLAYER) return "it has too few bonus points";
    for (int question = 1; question <= config.numberOfQuestions; ++question) {
        if (!CanAsk(config, question)) return fmt::format("question {} has no difficulty or no format", question);
    }
    for (const DetailedDifficulty& format : config.detailedDifficulty) {
        if (!IsAlwaysSolvable(format)) return fmt::format("\"{}\" cannot be worked out", format.formatString);
    }
    return std::nullopt;
}

}  // namespace

MathGameConfig MathGameConfig::Load() {
    return RemoteConfigSDK::ParseChecked<MathGameConfig>(&RemoteConfigData::math_game_config, "math_game_config",
                                                         FaultOf);
}

std::optional<RangeInt> MathGameConfig::DifficultyOf(int question) const {
    // If two entries have the same quizID, the first one counts.
    const auto found = std::ranges::find(valueRange, question, &ValueRange::quizID);
    return found == valueRange.end() ? std::nullopt : std::optional(found->difficulty);
}

std::vector<DetailedDifficulty> MathGameConfig::FormatsOf(int difficulty) const {
    std::vector<DetailedDifficulty> formats = detailedDifficulty;
    std::erase_if(formats, [&](const auto& format) { return format.difficulty != difficulty; });
    return formats;
}

}  // namespace game::modes::math_quiz
