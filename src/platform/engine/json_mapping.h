// Maps described records, containers and maths types to and from JSON. A missing or null member keeps its default.
// A type with a form of its own offers ReadJson(const JsonCursor&, T&) and WriteJson(const T&) in its namespace.
#pragma once

#include <limits>
#include <optional>

#include "platform/engine/describe.h"
#include "platform/engine/json.h"
#include "platform/engine/math.h"

namespace platform::engine {

// Stored and downloaded records may come from a newer build; in an asset, an unknown member is a typing mistake.
enum class UnknownMembers { Ignore, Refuse };

// The document that a cursor moves in.
struct JsonSource {
    JsonSource(const Json& root, std::string name, UnknownMembers unknown = UnknownMembers::Ignore)
        : root(root), name(std::move(name)), unknown(unknown) {}
    virtual ~JsonSource() = default;

    // A cursor on a value of this document. A prefab answers with what its "$parameter" stands for.
    virtual JsonCursor At(const Json& value) const;

    const Json& root;
    std::string name;
    UnknownMembers unknown;
};

// A value together with where it stands, so that whatever is wrong with it can be reported with its place.
class JsonCursor {
public:
    JsonCursor(const Json& value, const JsonSource& source) : value(&value), source(&source) {}

    const Json& Value() const { return *value; }
    const JsonSource& Source() const { return *source; }
    JsonCursor At(const Json& child) const { return source->At(child); }
    std::optional<JsonCursor> Find(std::string_view key) const;

    // Each fails on a value of another kind.
    bool Bool() const;
    std::int64_t Integer(std::int64_t least, std::int64_t most) const;
    double Number() const;
    const std::string& Text() const;
    const Json::Array& Items() const;
    const Json::Members& Members() const;

    // Throws a JsonError: "props/tree.json: children[2].Shape.size: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;

    template <class T>
    void Read(T& target) const;

    template <class T>
    T As() const {
        T target{};
        Read(target);
        return target;
    }

private:
    template <Record T>
    void ReadFields(T& record) const;

    const Json* value;
    const JsonSource* source;
};

// Vectors are arrays (one number stands for all), rotations are Euler angles, colours are "#RRGGBB[AA]".
void ReadJson(const JsonCursor& json, Vec2& vector);
void ReadJson(const JsonCursor& json, Vec3& vector);
void ReadJson(const JsonCursor& json, Vec4& vector);
void ReadJson(const JsonCursor& json, Quat& rotation);
void ReadJson(const JsonCursor& json, Color& color);

namespace detail {
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept TextKeyedMap = std::same_as<typename T::key_type, std::string> && requires { typename T::mapped_type; };
template <class T>
concept Resizable = requires(T list) { list.resize(0); };
}  // namespace detail

template <class T>
void JsonCursor::Read(T& target) const {
    if constexpr (std::same_as<T, Json>) {
        target = Value();
    } else if constexpr (detail::Optional<T>) {
        if (Value().IsNull()) return target.reset();
        Read(target ? *target : target.emplace());
    } else if (Value().IsNull()) {
        return;
    } else if constexpr (requires { ReadJson(*this, target); }) {
        ReadJson(*this, target);
    } else if constexpr (std::same_as<T, bool>) {
        target = Bool();
    } else if constexpr (std::integral<T>) {
        constexpr auto most = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        target = static_cast<T>(Integer(std::numeric_limits<T>::min(), most));
    } else if constexpr (std::floating_point<T>) {
        if (std::abs(Number()) > std::numeric_limits<T>::max()) Fail("the number is out of range");
        target = static_cast<T>(Number());
    } else if constexpr (std::same_as<T, std::string>) {
        target = Text();
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            if (Value().IsString()) {
                const std::optional<T> named = ParseEnum<T>(Text());
                if (!named) Fail("\"" + Text() + "\" is no " + TypeName(typeid(T)));
                target = *named;
                return;
            }
        }
        target = static_cast<T>(As<std::underlying_type_t<T>>());
    } else if constexpr (Record<T>) {
        ReadFields(target);
    } else if constexpr (detail::TextKeyedMap<T>) {
        target.clear();
        for (const auto& [key, member] : Members()) At(member).Read(target[key]);
    } else if constexpr (detail::Resizable<T>) {
        target.clear();
        for (const Json& item : Items()) target.push_back(At(item).template As<typename T::value_type>());
    } else {
        if (Items().size() != std::size(target)) Fail("expected " + std::to_string(std::size(target)) + " items");
        for (std::size_t i = 0; i < std::size(target); ++i) At(Items()[i]).Read(target[i]);
    }
}

template <Record T>
void JsonCursor::ReadFields(T& record) const {
    for (const auto& [key, member] : Members()) {
        bool known = false;
        ForEachField(record, [&](std::string_view name, auto& field) {
            // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer misreads a captured structured binding
            if (name != key) return;
            At(member).Read(field);
            known = true;
        });
        if (!known && source->unknown == UnknownMembers::Refuse) JsonCursor(member, *source).Fail("unknown member");
    }
}

// Throws a JsonError that names `source` and the place.
template <class T>
T FromJson(const Json& json, std::string source = "JSON text", UnknownMembers unknown = UnknownMembers::Ignore) {
    const JsonSource document(json, std::move(source), unknown);
    return document.At(json).As<T>();
}

template <class T>
T ParseJson(std::string_view text, const std::string& source = "JSON text") {
    return FromJson<T>(Json::Parse(text, source), source);
}

// Enumerations are written as numbers, and a field that is an empty optional is left out.
template <class T>
Json ToJson(const T& value) {
    if constexpr (requires { WriteJson(value); }) {
        return WriteJson(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (detail::Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (std::convertible_to<T, Json>) {
        return value;
    } else if constexpr (Record<T>) {
        Json::Members members;
        ForEachField(value, [&]<class Field>(std::string_view name, const Field& field) {
            if constexpr (detail::Optional<Field>) {
                if (!field) return;
            }
            members.emplace_back(name, ToJson(field));
        });
        return members;
    } else if constexpr (detail::TextKeyedMap<T>) {
        Json::Members members;
        for (const auto& [key, member] : value) members.emplace_back(key, ToJson(member));
        return members;
    } else {
        Json::Array items;
        for (const typename T::value_type& item : value) items.push_back(ToJson(item));
        return items;
    }
}

}  // namespace platform::engine
