// Content packs: zip files that the back-end serves and the device keeps. Mount one with Assets::Mount(PathOf(name)).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/cloud/connection.h"
#include "platform/engine/runtime.h"

namespace platform::cloud {

BOOST_DEFINE_ENUM_CLASS(PackStatus, Pending, Retrieving, WaitingForWifi, Available, Failed)

struct PackDownload {
    PackStatus status = PackStatus::Pending;
    float progress = 0;  // 0 to 1
    // The file on this device, which is only ever there whole and with the right checksum.
    Answer<std::filesystem::path> result;
};

class Packs final : public Actor {
public:
    static Packs& Instance();

    bool IsDownloaded(const std::string& name) const;
    // Throws a Failure on a name that is not a pack's, or on a device without a data folder.
    std::filesystem::path PathOf(const std::string& name) const;

    // In bytes.
    Answer<std::int64_t> GetDownloadSize(const std::string& name);
    // Joins the download of that pack if one is under way, and ends at once if it is already here.
    std::shared_ptr<const PackDownload> Download(const std::string& name);

    // The player's answer to whether packs that wait for wifi may come over mobile data. It lasts as long as the
    // process, as the device's own setting would; a refusal lets them go on waiting.
    void AllowMobileData(bool allowed) { mobileDataAllowed = allowed; }
    bool IsMobileDataAllowed() const { return mobileDataAllowed; }

private:
    // Throws what went wrong.
    Task<std::filesystem::path> Fetch(std::string name, std::shared_ptr<PackDownload> download);

    std::filesystem::path folder = Runtime::Current().Options().dataFolder;
    std::map<std::string, std::shared_ptr<PackDownload>> downloads;
    bool mobileDataAllowed = false;
};

}  // namespace platform::cloud
