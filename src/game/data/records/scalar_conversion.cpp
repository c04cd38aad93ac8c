/*
 * Turns loosely typed JSON values into the exact types of the record fields. Numbers go through
 * NumberOf, which reads everything as a double, and then Narrow, which rounds and checks the
 * range. A value that does not fit ends in Refuse, before the target is assigned.
 */
#include "game/data/records/scalar_conversion.h"

#include <charconv>

#include "game/data/records/item_ids.h"

namespace game::data {
namespace {

[[noreturn]] void Refuse(const Json& value, std::string_view wanted) {
    constexpr std::size_t kLongestQuote = 60;
    throw std::invalid_argument(fmt::format("{} is not {}", value.Dump().substr(0, kLongestQuote), wanted));
}

double NumberOf(const Json& value) {
    if (value.IsNull()) return 0;
    if (value.IsBool()) return value.AsBool();
    if (value.IsNumber()) return value.AsNumber();
    if (!value.IsString()) Refuse(value, "a number");
    const std::string& text = value.AsString();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12" gives 12, while "12a", " 12" and an empty text are
    // refused.
    if (error != std::errc{} || end != text.data() + text.size()) Refuse(value, "a number");
    return number;
}

template <class T>
T Narrow(const Json& value) {
    // Whole-number targets get the nearest integer, and with the default rounding mode a half goes
    // to the even side: 2.5 becomes 2 and 3.5 becomes 4.
    const double number = std::integral<T> ? std::nearbyint(NumberOf(value)) : NumberOf(value);
    // NaN fails both comparisons, so it is refused as well.
    const bool fits = number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
    if (!fits) Refuse(value, "in range");
    return static_cast<T>(number);
}

}  // namespace

std::string TextForm(const Json& value) {
    if (value.IsString()) return value.AsString();
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    return value.IsNull() ? "" : value.Dump();
}

void ConvertScalar(const Json& value, std::string& target) {
    target = TextForm(value);
}

void ConvertScalar(const Json& value, bool& target) {
    const std::string word = UpperCaseId(TextForm(value));
    // The two words are settled first, in any letter case, because NumberOf would throw on them.
    // The rest counts as a number: "2" is true, "0" and null are false, "yes" throws.
    target = word == "TRUE" || (word != "FALSE" && NumberOf(value) != 0);
}

void ConvertScalar(const Json& value, std::int32_t& target) {
    target = Narrow<std::int32_t>(value);
}

void ConvertScalar(const Json& value, std::uint32_t& target) {
    target = Narrow<std::uint32_t>(value);
}

void ConvertScalar(const Json& value, float& target) {
    target = Narrow<float>(value);
}

void ConvertScalar(const Json& value, double& target) {
    target = Narrow<double>(value);
}

}  // namespace game::data
