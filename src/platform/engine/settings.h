// The operator's settings, one file for all programs. See docs/settings.md.
#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/json_mapping.h"

namespace platform::engine {

// The defaults are "settings.json" of the built-in assets. A program hands its device other values with
// runtime.Provide<Settings>(Settings::Load(file)), before anything reads them.
class Settings {
public:
    static Settings& Instance();

    // The defaults with `file` laid over them; an empty path means no file. Throws, naming the file and the member,
    // when it cannot be read, names a setting that does not exist or gives one a value of another kind.
    static Settings Load(const std::filesystem::path& file);

    Settings();

    // Lays more values over these, under the same rules.
    void Override(const Json& changes, const std::string& origin);

    // A top-level object as its reader's record.
    template <class T>
    T Section(std::string_view name) const {
        const JsonSource document(values, source, UnknownMembers::Refuse);
        const std::optional<JsonCursor> section = document.At(values).Find(name);
        return section ? section->As<T>() : T{};
    }

private:
    Json values;
    std::string source = "settings.json";
};

}  // namespace platform::engine
