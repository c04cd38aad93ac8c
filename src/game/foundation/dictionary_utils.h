// Typed access to a map from text to any value. A getter stores its default under a key that is missing.
#pragma once

#include "game/prelude.h"

namespace game::foundation {

struct DictionaryUtils {
    template <class T>
    static T GetValue(Json& map, std::string_view key, const T& fallback) {
        if (!HasKeyDictionary(map, key)) SetValue(map, key, fallback);
        return FromJson<T>(map[key], std::string(key));
    }
    template <class T>
    static void SetValue(Json& map, std::string_view key, const T& value) {
        map[key] = ToJson(value);
    }

    static int GetInt(Json& map, std::string_view key, int fallback) { return GetValue(map, key, fallback); }
    static bool GetBool(Json& map, std::string_view key, bool fallback) { return GetValue(map, key, fallback); }
    // A value of another kind is given in its text form.
    static std::string GetString(Json& map, std::string_view key, const std::string& fallback) {
        const Json value = GetValue<Json>(map, key, fallback);
        return value.IsString() ? value.AsString() : value.Dump();
    }

    static void SetInt(Json& map, std::string_view key, int value) { SetValue(map, key, value); }
    static void SetBool(Json& map, std::string_view key, bool value) { SetValue(map, key, value); }
    static void SetString(Json& map, std::string_view key, const std::string& value) { SetValue(map, key, value); }

    static bool HasKeyDictionary(const Json& map, std::string_view key) { return map.Find(key) != nullptr; }
    static void DeleteKey(Json& map, std::string_view key) { map.Erase(key); }
};

}  // namespace game::foundation
