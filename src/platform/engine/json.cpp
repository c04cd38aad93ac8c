/*
 * Stores, converts and compares JSON values held in a variant. The typed getters go through
 * Expect, which throws when the variant holds another kind. Objects are plain vectors of pairs, so
 * a lookup scans them in order and equality has to sort them first.
 */
#include "platform/engine/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace platform::engine {
namespace {

// Takes the variant's constness along, so one template serves both the const and the mutable
// getters.
template <class T, class Variant>
auto& Expect(Variant& value, const char* kind) {
    if (auto* held = std::get_if<T>(&value)) return *held;
    throw JsonError(std::string("expected ") + kind);
}

// Sorts pointers, so no member is copied and both objects keep their order. Values are compared
// with Json's own ==, so nested objects may differ in order too.
bool SameMembers(const Json::Members& a, const Json::Members& b) {
    const auto byKey = [](const Json::Members& members) {
        std::vector<const Json::Member*> sorted;
        for (const Json::Member& member : members) sorted.push_back(&member);
        std::ranges::sort(sorted, {}, &Json::Member::first);
        return sorted;
    };
    return a.size() == b.size() && std::ranges::equal(byKey(a), byKey(b), [](auto* x, auto* y) { return *x == *y; });
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Members members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// The argument is already a separate value before the swap, so a value can be assigned a copy of
// one of its own items.
Json& Json::operator=(Json other) noexcept {
    value.swap(other.value);
    return *this;
}

void Json::SetBool(bool flag) {
    value = flag;
}

void Json::SetInteger(std::int64_t number) {
    value = number;
}

void Json::SetReal(double number) {
    value = number;
}

void Json::SetReal(float number) {
    // Through its shortest digits, so that 0.1f is written as 0.1.
    const std::string digits = fmt::to_string(number);
    double widened = number;
    std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    value = widened;
}

bool Json::AsBool() const {
    return Expect<bool>(value, "true or false");
}

std::int64_t Json::AsInteger() const {
    const double* real = std::get_if<double>(&value);
    // A real such as 3.0 is accepted as 3, while 3.5 falls through to the error below. The bound
    // keeps the cast within range and also turns away infinity; NaN fails the first comparison.
    if (real && *real == std::trunc(*real) && std::abs(*real) < 0x1p63) return static_cast<std::int64_t>(*real);
    return Expect<std::int64_t>(value, "a whole number");
}

double Json::AsNumber() const {
    // Integers go first, as Expect<double> would refuse them.
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>(value, "a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>(value, "a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>(value, "an array");
}

Json::Array& Json::AsArray() {
    return Expect<Array>(value, "an array");
}

const Json::Members& Json::AsObject() const {
    return Expect<Members>(value, "an object");
}

Json::Members& Json::AsObject() {
    return Expect<Members>(value, "an object");
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    const auto found = std::ranges::find(AsObject(), key, &Member::first);
    return found == AsObject().end() ? nullptr : &found->second;
}

Json* Json::Find(std::string_view key) {
    // Casting const away is sound here, since this overload is only called on a value that is not
    // const.
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

// The reference holds only until a member is added or erased, because members sit in a vector. On
// a value that is neither null nor an object, Find gives null and AsObject throws.
Json& Json::operator[](std::string_view key) {
    if (IsNull()) value = Members{};
    Json* found = Find(key);
    return found ? *found : AsObject().emplace_back(key, Json()).second;
}

bool Json::Erase(std::string_view key) {
    return IsObject() && std::erase_if(AsObject(), [&](const Member& member) { return member.first == key; }) > 0;
}

bool Json::operator==(const Json& other) const {
    // Only a mixed pair is compared as doubles, so 1 equals 1.0. Two integers are left to the
    // variant below, which compares them exactly, even beyond the 53 bits that a double can hold.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsNumber() == other.AsNumber();
    if (IsObject() && other.IsObject()) return SameMembers(AsObject(), other.AsObject());
    return value == other.value;
}

}  // namespace platform::engine
