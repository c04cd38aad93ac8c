// Sums as text: whole numbers, +, -, * and parentheses.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::modes::math_quiz {

inline constexpr int kLargestResult = 1'000'000;

// Puts the first value in place of every 'a', the second in place of every 'b', and so on.
std::string FillLetters(std::string_view format, const std::vector<int>& values);

// Absent for a text that is no such sum, or whose result is beyond kLargestResult to either side.
std::optional<int> Evaluate(const std::string& expression);

// A sum as a pupil reads it, with a times sign for each star, and back.
std::string AsWritten(std::string_view sum);
std::string AsTyped(std::string written);

}  // namespace game::modes::math_quiz
