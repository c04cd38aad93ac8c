// The device's small key-value store: integers, floats and texts that survive a restart.
#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/json.h"

namespace platform::engine {

// Changes reach the disk at the end of their frame, or at once with Save. A key of another kind reads as missing.
class Preferences {
public:
    static Preferences& Instance();

    // With an empty path nothing is stored. A damaged file is set aside.
    explicit Preferences(std::filesystem::path file = {});

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    bool HasKey(std::string_view key) const { return values.Find(key) != nullptr; }
    void DeleteKey(std::string_view key) { changed |= values.Erase(key); }
    void DeleteAll() {
        values = Json::Members{};
        changed = true;
    }

    // False, with a log line, when the file cannot be written; the values stay in memory for the next try.
    bool Save();
    void SaveChanges();

private:
    void Set(std::string_view key, Json value);

    std::filesystem::path file;
    Json values = Json::Members{};
    bool changed = false;
};

}  // namespace platform::engine
