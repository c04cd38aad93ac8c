/*
 * Fills in, works out and rewrites sums as plain text. FillLetters makes a sum that Evaluate can
 * read, and AsTyped undoes AsWritten so that a displayed sum can be evaluated too.
 */
#include "game/modes/score/math_quiz/questions/expression.h"

#include <cmath>

#include <muParser.h>

namespace game::modes::math_quiz {

std::string FillLetters(std::string_view format, const std::vector<int>& values) {
    std::string expression;
    for (const char symbol : format) {
        // "a*(b+c)" with 2, 3 and 4 becomes "2*(3+4)". A letter without a value stays, and
        // Evaluate then refuses it.
        const int letter = symbol - 'a';
        const bool hasValue = letter >= 0 && letter < std::ssize(values);
        expression += hasValue ? std::to_string(values[letter]) : std::string(1, symbol);
    }
    return expression;
}

std::optional<int> Evaluate(const std::string& expression) {
    // muParser knows functions and other operators as well. With these characters alone the result
    // is a whole number, so the cast to int drops no fraction.
    if (expression.find_first_not_of("0123456789+-*() ") != std::string::npos) return std::nullopt;
    try {
        mu::Parser parser;
        parser.SetExpr(expression);
        const double result = parser.Eval();
        if (std::abs(result) <= kLargestResult) return static_cast<int>(result);
        return std::nullopt;
    } catch (const mu::ParserError&) {
        return std::nullopt;
    }
}

constexpr std::string_view kTimesSign = "\u00D7";

std::string AsWritten(std::string_view sum) {
    std::string written;
    for (const char symbol : sum) written += symbol == '*' ? kTimesSign : std::string_view(&symbol, 1);
    return written;
}

std::string AsTyped(std::string written) {
    // The search resumes at the new star, which cannot match the times sign, so the loop moves on.
    for (std::size_t at = 0; (at = written.find(kTimesSign, at)) != std::string::npos;) {
        written.replace(at, kTimesSign.size(), "*");
    }
    return written;
}

}  // namespace game::modes::math_quiz
