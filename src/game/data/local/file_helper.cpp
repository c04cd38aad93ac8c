/*
 * Maps record names to paths in the data folder, and reads and writes files. A record is saved
 * through WriteRecordFile and loaded through ReadRecordFile, which hands the bytes to a decoder
 * and decides whether a failure costs some fields or the whole file. Both test for an empty data
 * folder first: the write is then dropped, and the read finds nothing.
 */
#include "game/data/local/file_helper.h"

#include <regex>

#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/foundation/string_extensions.h"
#include "platform/engine/files.h"

namespace game::data {
namespace {

const std::filesystem::path& DataFolder() {
    return Runtime::Current().Options().dataFolder;
}

void GiveUpOn(const std::filesystem::path& path, std::string_view reason) {
    Log::Error("Failed to deserialize. Reason: {}", reason);
    // Setting the file aside can fail as well. That is only logged, so ReadRecordFile still
    // returns false instead of throwing.
    try {
        Log::Error("The file is kept as {}", SetAside(path).string());
    } catch (const std::system_error& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace

std::filesystem::path FileHelper::GetDataPath(const std::string& name) {
    return DataFolder() / (name + ".data");
}

std::string FileHelper::GenerateDataFileName(const std::string& name, const std::optional<std::string>& userId) {
    // The guest test comes first, so a given id is ignored while a guest plays. Otherwise the name
    // "Player" and the id "abcdefgh" make "Playerabcde".
    if (AuthenticationManager::Instance().IsGuest()) return GenerateGuestFileName(name);
    return name + SuffixOf(userId.value_or(FirebasePlayer::Instance().userId()));
}

bool FileHelper::IsDataExists(const std::string& name) {
    // With the error code, a path that cannot be examined counts as missing instead of throwing.
    std::error_code unreadable;
    return !DataFolder().empty() && std::filesystem::exists(GetDataPath(name), unreadable);
}

void FileHelper::DeleteFile(const std::string& name) {
    if (IsDataExists(name)) std::filesystem::remove(GetDataPath(name));
}

void FileHelper::WriteRecordFile(const std::string& name, std::string_view bytes) {
    if (DataFolder().empty()) return;
    Log::Info("Saving path: {}", GetDataPath(name).string());
    WriteFileAtomically(GetDataPath(name), bytes);
}

bool FileHelper::ReadRecordFile(const std::string& name, const std::function<void(std::string_view)>& decode) {
    if (DataFolder().empty()) return false;
    const std::filesystem::path path = GetDataPath(name);
    Log::Info("Load data path: {}", path.string());
    try {
        const std::optional<std::string> bytes = ReadFile(path);
        if (!bytes) {
            Log::Info("File not exxist");
            return false;
        }
        Log::Info("Start load");
        decode(*bytes);
    } catch (const std::invalid_argument& misfit) {
        Log::Error("Exception: {}", misfit.what());
    } catch (const std::runtime_error& error) {
        GiveUpOn(path, error.what());
        return false;
    }
    return true;
}

// Turns a write error into false, unlike WriteRecordFile, which lets the exception through.
bool FileHelper::SaveFileBinary(std::string_view bytes, const std::filesystem::path& path) {
    try {
        WriteFileAtomically(path, bytes);
        return true;
    } catch (const std::system_error& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

std::optional<std::string> FileHelper::LoadFileBinary(const std::filesystem::path& path) {
    return ReadFile(path);
}

std::string FileHelper::FileNameToTitle(std::string name, int length) {
    // The ending is removed before the cut, so it does not use up any of `length`.
    name = std::regex_replace(name, std::regex(R"(\.mp3|\.MP3)"), "");
    std::ranges::replace_if(name, [](char letter) { return letter == '-' || letter == '_' || letter == ','; }, ' ');
    return StringExtensions::TruncateString(name, length);
}

void StorageUtils::SaveRawData(const std::string& name, const Json& json) {
    if (!DataFolder().empty()) FileHelper::SaveFile(json.Dump(2), DataFolder() / (name + ".json"));
}

std::optional<std::filesystem::path> StorageUtils::GetParentFolder(const std::filesystem::path& folder) {
    // A relative path such as "music" has an empty parent, so it is made absolute first.
    // "/music/rock" gives "/music", while a root such as "/" gives an empty result, because its
    // parent_path() is itself and a caller climbing upwards would not come to an end.
    const std::filesystem::path whole = std::filesystem::absolute(folder);
    return whole.has_relative_path() ? std::optional(whole.parent_path()) : std::nullopt;
}

bool StorageUtils::CanReadDirectory(const std::filesystem::path& folder) {
    std::error_code error;
    // Opening the folder is the whole test. A missing folder sets the error code instead of
    // throwing.
    const std::filesystem::directory_iterator listing(folder, error);
    return !error;
}

}  // namespace game::data
