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
    // A pack larger than `wifiOnlyAbove` bytes waits for wifi on a device that is on mobile data, which every device
    // is taken to be; 0 lets every pack come at once.
    Site(std::filesystem::path configFile, std::filesystem::path packFolder, std::int64_t wifiOnlyAbove = 0)
        : configFile(std::move(configFile)), packFolder(std::move(packFolder)), wifiOnlyAbove(wifiOnlyAbove) {}

    Page Get(std::string_view target);
    void SetWifiOnlyAbove(std::int64_t bytes) { wifiOnlyAbove = bytes; }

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
    std::int64_t wifiOnlyAbove;
    std::map<std::filesystem::path, Pack> packs;
};

}  // namespace backend
