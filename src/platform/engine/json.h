// A JSON value whose objects keep their members' order.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/fwd.h"

namespace platform::engine {

// Its text names the source and the place.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    static constexpr int kMaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(const char* text);
    Json(std::string text);
    Json(std::string_view text);
    Json(Array items);
    Json(Members members);
    template <class T>
        requires std::is_arithmetic_v<T>
    Json(T scalar) : Json() {
        if constexpr (std::same_as<T, bool>) {
            SetBool(scalar);
        } else if constexpr (std::integral<T>) {
            SetInteger(static_cast<std::int64_t>(scalar));
        } else {
            SetReal(scalar);
        }
    }
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    // Throws a JsonError that names `source`, the line and the column. A repeated key keeps its last value.
    static Json Parse(std::string_view text, std::string_view source = "JSON text");
    // Compact, or laid out when `indent` is above 0. Invalid UTF-8 is replaced and non-finite numbers become null.
    std::string Dump(int indent = 0) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Members>(value); }

    // Each throws a JsonError on a value of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    // The member `key`; null when there is none or this is no object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    // Adds the member when it is missing, turning null into an object.
    Json& operator[](std::string_view key);
    bool Erase(std::string_view key);

    // Numbers compare by value, and objects whatever their order.
    bool operator==(const Json& other) const;

private:
    void SetBool(bool flag);
    void SetInteger(std::int64_t number);
    void SetReal(double number);
    void SetReal(float number);

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value;
};

}  // namespace platform::engine
