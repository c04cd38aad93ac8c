// One content pack that the back-end delivers.
#pragma once

#include "game/prelude.h"
#include "platform/cloud/packs.h"

namespace game::room {

enum class AssetPackInfoStatus {
    PACKSTATUS_PENDING,
    PACKSTATUS_NEEDS_DOWNLOAD,
    PACKSTATUS_DOWNLOADING,
    PACKSTATUS_READY,
    PACKSTATUS_ERROR,
};

class GameAssetPack {
public:
    explicit GameAssetPack(std::string name) : assetPackName(std::move(name)) {}

    const std::string& AssetPackName() const { return assetPackName; }
    // Whole and with the right checksum.
    bool IsDownloaded() const { return cloud::Packs::Instance().IsDownloaded(assetPackName); }
    float GetDownloadProgress() const { return request ? request->progress : 0; }

    // In bytes.
    Task<cloud::Result<std::int64_t>> StartAssetPackSizeQuery() const;
    // Fetches the pack unless it is here, and lays it over the device's assets. It gives what went wrong, if anything.
    Task<std::optional<cloud::Error>> StartDownload();

private:
    std::string assetPackName;
    std::shared_ptr<const cloud::PackDownload> request;
};

}  // namespace game::room
