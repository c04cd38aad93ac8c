/*
 * Reads typed values through cursors, each pairing a JSON value with the source it came from. A
 * getter that meets the wrong kind ends in Fail, which searches the source's tree for the value
 * and throws an error giving the source's name, the place and the problem. The vector, rotation
 * and colour readers build on these getters.
 */
#include "platform/engine/json_mapping.h"

#include <fmt/format.h>

namespace platform::engine {
namespace {

// Found by a search when something fails, so that reading need not keep track of it.
std::optional<std::string> PlaceOf(const Json& wanted, const Json& within) {
    // Compares addresses and not contents, since equal values may occur in several places. The
    // wanted value must therefore be the one inside the tree and not a copy.
    if (&within == &wanted) return "";
    if (within.IsObject()) {
        for (const auto& [key, member] : within.AsObject()) {
            // Each level puts its own step in front of the rest, so a nested value comes out as
            // ".items[2].x".
            if (auto rest = PlaceOf(wanted, member)) return "." + key + *rest;
        }
    } else if (within.IsArray()) {
        for (std::size_t i = 0; i < within.AsArray().size(); ++i) {
            if (auto rest = PlaceOf(wanted, within.AsArray()[i])) return fmt::format("[{}]{}", i, *rest);
        }
    }
    return std::nullopt;
}

// Rethrows a getter's error with the place added. The return type keeps references, so Text, Items
// and Members hand out the stored value without copying it.
template <class Getter>
decltype(auto) GetOrFail(const JsonCursor& json, Getter get) {
    try {
        return get(json.Value());
    } catch (const JsonError& error) {
        json.Fail(error.what());
    }
}

template <int N>
void ReadVector(const JsonCursor& json, glm::vec<N, float>& vector) {
    // A lone number fills every part: 2 read into a Vec3 gives (2, 2, 2).
    if (json.Value().IsNumber()) {
        vector = glm::vec<N, float>(json.As<float>());
        return;
    }
    const auto parts = json.As<std::array<float, N>>();
    for (int i = 0; i < N; ++i) vector[i] = parts[i];
}

}  // namespace

JsonCursor JsonSource::At(const Json& value) const {
    return {value, *this};
}

std::optional<JsonCursor> JsonCursor::Find(std::string_view key) const {
    const Json* member = value->Find(key);
    // A member that is present but null still gets a cursor; only a missing one gives an empty
    // result.
    return member ? std::optional(At(*member)) : std::nullopt;
}

bool JsonCursor::Bool() const {
    return GetOrFail(*this, std::mem_fn(&Json::AsBool));
}

std::int64_t JsonCursor::Integer(std::int64_t least, std::int64_t most) const {
    const std::int64_t number = GetOrFail(*this, std::mem_fn(&Json::AsInteger));
    // Both bounds are themselves allowed.
    if (number < least || number > most) Fail(fmt::format("expected a number from {} to {}", least, most));
    return number;
}

double JsonCursor::Number() const {
    return GetOrFail(*this, std::mem_fn(&Json::AsNumber));
}

const std::string& JsonCursor::Text() const {
    return GetOrFail(*this, std::mem_fn(&Json::AsString));
}

const Json::Array& JsonCursor::Items() const {
    // A lambda, because AsArray is overloaded on const and its bare address would be ambiguous;
    // `auto&` avoids copying the array.
    return GetOrFail(*this, [](const Json& json) -> auto& { return json.AsArray(); });
}

const Json::Members& JsonCursor::Members() const {
    return GetOrFail(*this, [](const Json& json) -> auto& { return json.AsObject(); });
}

void JsonCursor::Fail(std::string_view problem) const {
    // A value that is not in the tree gets no place, and the message then holds just the source
    // and the problem.
    std::string place = PlaceOf(*value, source->root).value_or("");
    // Drops the leading dot of a path that starts with a member, giving for example "level.json:
    // items[2].x: expected a number".
    if (place.starts_with('.')) place.erase(0, 1);
    throw JsonError(fmt::format("{}: {}{}{}", source->name, place, place.empty() ? "" : ": ", problem));
}

void ReadJson(const JsonCursor& json, Vec2& vector) {
    ReadVector(json, vector);
}

void ReadJson(const JsonCursor& json, Vec3& vector) {
    ReadVector(json, vector);
}

void ReadJson(const JsonCursor& json, Vec4& vector) {
    ReadVector(json, vector);
}

void ReadJson(const JsonCursor& json, Quat& rotation) {
    // Written in JSON as angles in a Vec3, not as the four parts of a quaternion.
    rotation = Euler(json.As<Vec3>());
}

void ReadJson(const JsonCursor& json, Color& color) {
    const std::optional<Color> parsed = Color::Parse(json.Text());
    // Fail throws, so `color` keeps its old value when the text cannot be parsed.
    if (!parsed) json.Fail("expected a colour such as \"#FF5470\"");
    color = *parsed;
}

}  // namespace platform::engine
