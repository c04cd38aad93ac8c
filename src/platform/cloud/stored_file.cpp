/*
 * Keeps a named JSON file in a folder picked by the back-end's identity, which the constructor
 * settles once. Read and Save both work on that path, do nothing when it is empty, and turn system
 * errors into log entries.
 */
#include "platform/cloud/stored_file.h"

#include <system_error>

#include "platform/cloud/connection.h"
#include "platform/cloud/protocol/messages.h"
#include "platform/engine/files.h"
#include "platform/engine/runtime.h"

namespace platform::cloud {

StoredFile::StoredFile(const std::string& name) {
    const std::filesystem::path& folder = Runtime::Current().Options().dataFolder;
    const Endpoint& server = Connection::Instance().GetEndpoint();
    // A pinned server is the same one wherever it moves.
    const std::string identity = server.fingerprint.empty() ? server.host : server.fingerprint;
    if (!folder.empty()) path = folder / "cloud" / Sha256(identity).substr(0, 16) / name;
}

void StoredFile::Read(const std::function<void(const Json&)>& use) const {
    if (path.empty()) return;
    try {
        // The inner try also covers use, so a JsonError thrown while the record is being filled
        // sets the file aside just as broken text does. SetAside runs inside the outer try, which
        // logs its file errors.
        try {
            if (const auto text = ReadFile(path)) use(Json::Parse(*text));
        } catch (const JsonError&) {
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
