// The files in the device's data folder. A device without one stores nothing, and finds no file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/data/nrbf/decoder.h"
#include "game/data/nrbf/encoder.h"

namespace game::data {

// The namespace under which record files name our classes. Files on players' devices depend on it.
inline constexpr nrbf::ClassNames kRecordClasses{"Wexmoor.Wexframe.Scripts.Core.Global.Data."};

struct FileHelper {
    // A crash leaves the old record or the new. Throws when the file cannot be written.
    template <Record T>
    static void SaveDataToBinary(const std::string& name, const T& record) {
        WriteRecordFile(name, nrbf::Encoder(kRecordClasses).EncodeAsTable(record));
    }

    // Empty when the file is missing, or is unreadable and has been set aside. A field that the file lacks keeps its
    // default, and so do all the fields from one whose value does not fit.
    template <Record T>
    static std::optional<T> LoadDataByBinary(const std::string& name) {
        T record;
        const auto decode = [&](std::string_view bytes) {
            nrbf::Decoder<T>(bytes, kRecordClasses).DecodeTable(record);
        };
        return ReadRecordFile(name, decode) ? std::optional(std::move(record)) : std::nullopt;
    }

    static std::filesystem::path GetDataPath(const std::string& name);
    // Adds "Guest" while a guest plays, and otherwise the start of the given or the current user's id.
    static std::string GenerateDataFileName(const std::string& name, const std::optional<std::string>& userId = {});
    static std::string GenerateGuestFileName(const std::string& name) { return name + "Guest"; }
    static std::string SuffixOf(const std::string& userId) { return userId.substr(0, 5); }
    static bool IsDataExists(const std::string& name);
    static void DeleteFile(const std::string& name);

    // These take whole paths, and saving makes the folder. False on any error.
    static bool SaveFile(std::string_view text, const std::filesystem::path& path) {
        return SaveFileBinary(text, path);
    }
    static bool SaveFileBinary(std::string_view bytes, const std::filesystem::path& path);
    static std::string LoadFile(const std::filesystem::path& path) { return LoadFileBinary(path).value_or(""); }
    static std::optional<std::string> LoadFileBinary(const std::filesystem::path& path);
    static bool IsFile(const std::filesystem::path& path) { return !std::filesystem::is_directory(path); }
    // "my-best_song.mp3" becomes "my best song", cut to `length` characters.
    static std::string FileNameToTitle(std::string name, int length);

private:
    static void WriteRecordFile(const std::string& name, std::string_view bytes);
    static bool ReadRecordFile(const std::string& name, const std::function<void(std::string_view)>& decode);
};

struct StorageUtils {
    // Writes "<name>.json" in the data folder, laid out for reading. An error is only logged.
    static void SaveRawData(const std::string& name, const Json& json);
    static std::optional<std::filesystem::path> GetParentFolder(const std::filesystem::path& folder);
    static bool CanReadDirectory(const std::filesystem::path& folder);
};

}  // namespace game::data
