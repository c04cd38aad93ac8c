#include "platform/cloud/stored_file.h"

#include <system_error>

#include "platform/engine/files.h"
#include "platform/engine/runtime.h"

namespace platform::cloud {

StoredFile::StoredFile(const std::string& name) {
    const std::filesystem::path& folder = Runtime::Current().Options().dataFolder;
    if (!folder.empty()) path = folder / "cloud" / name;
}

void StoredFile::Read(const std::function<void(const Json&)>& use) const {
    if (path.empty()) return;
    try {
        try {
            if (const auto text = ReadFile(path)) use(Json::Parse(*text));
        } catch (const JsonError&) {
            // The parser's own words might quote a token.
            Log::Error("{} is damaged; it is kept as {}", path.string(), SetAside(path).string());
        }
    } catch (const std::system_error& error) {
        Log::Error("{}", error.what());
    }
}

void StoredFile::Save(const Json& json) const {
    try {
        if (!path.empty()) WriteFileAtomically(path, json.Dump());
    } catch (const std::system_error& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace platform::cloud
