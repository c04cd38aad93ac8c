// What the back-end serves over plain HTTP: its health, the configuration file and the content packs.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "backend/prelude.h"

namespace backend {

// It reads the files as they are asked for, so the operator's edits count at once. One thread at a time.
class Site {
public:
    Site(std::filesystem::path configFile, std::filesystem::path packFolder)
        : configFile(std::move(configFile)), packFolder(std::move(packFolder)) {}

    Page Get(std::string_view target);

private:
    struct Pack {
        std::filesystem::file_time_type modified;
        PackInfo info;
        std::shared_ptr<const std::string> zip;
    };

    Page GetConfig() const;
    Page GetPack(std::string_view name);

    std::filesystem::path configFile;
    std::filesystem::path packFolder;
    std::map<std::filesystem::path, Pack> packs;
};

}  // namespace backend
