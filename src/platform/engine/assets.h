// A device's read-only content: folders and zip bundles, laid over one another.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/json_mapping.h"

namespace platform::engine {

// The folders that the build puts beside the running program.
std::vector<std::filesystem::path> BuiltInAssetFolders();

// Paths are relative, with forward slashes, and cannot leave what is mounted. Errors name the file.
class Assets {
public:
    static Assets& Instance();

    Assets();
    ~Assets();

    // Adds a folder or a zip file, whose files hide those mounted before. Throws when it cannot be read.
    void Mount(const std::filesystem::path& folderOrZip);
    // Takes away every mount of it; what was already made from its files lives on with its holders. Throws when it is
    // not mounted.
    void Unmount(const std::filesystem::path& folderOrZip);

    bool Exists(std::string_view path) const;
    std::string Read(std::string_view path) const;
    // The names in a folder, sorted.
    std::vector<std::string> List(std::string_view folder) const;

    // Made once from the file by `make(path)` and shared from then on.
    template <class T, class Make>
    std::shared_ptr<const T> Cached(const std::string& path, Make make) {
        const std::pair key(std::type_index(typeid(T)), path);
        auto found = cache.find(key);
        if (found == cache.end()) found = cache.emplace(key, std::make_shared<const T>(make(path))).first;
        return std::static_pointer_cast<const T>(found->second);
    }

    // A JSON file as a record, or as plain Json. An unknown member is an error.
    template <class T>
    std::shared_ptr<const T> Load(const std::string& path) {
        return Cached<T>(path, [this](const std::string& file) {
            return FromJson<T>(Json::Parse(Read(file), file), file, UnknownMembers::Refuse);
        });
    }

private:
    class Source;

    std::vector<std::unique_ptr<Source>> sources;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache;
};

}  // namespace platform::engine
