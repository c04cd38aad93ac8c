// One content pack that the back-end delivers.
#pragma once

#include "game/prelude.h"
#include "platform/cloud/packs.h"

namespace game::room {

// One shape for the manager and for each row of the pack list.
enum class AssetPackInfoStatus {
    PACKSTATUS_PENDING,
    PACKSTATUS_NEEDS_DOWNLOAD,
    PACKSTATUS_NEEDS_PERMISSION,
    PACKSTATUS_DOWNLOADING,
    PACKSTATUS_READY,
    PACKSTATUS_ERROR,
};

class GameAssetPack : public Actor {
public:
    // A single-bundle pack is one bundle of pictures; the other kind is loose assets, laid over the device's.
    explicit GameAssetPack(std::string name, bool isSingleAssetBundle = true)
        : assetPackName(std::move(name)), isSingleAssetBundlePack(isSingleAssetBundle) {}
    ~GameAssetPack() override { Retire(); }

    const std::string& AssetPackName() const { return assetPackName; }
    bool IsSingleAssetBundlePack() const { return isSingleAssetBundlePack; }
    // In bytes; 0 until the size query has answered.
    std::int64_t AssetPackSize() const { return assetPackSize; }
    bool IsAssetPackSizeValid() const { return isAssetPackSizeValid; }
    bool IsCellularConfirmationActive() const { return isCellularConfirmationActive; }
    bool DidApproveCellularData() const { return didApproveCellularData; }

    // Whole and with the right checksum.
    bool IsDownloaded() const { return cloud::Packs::Instance().IsDownloaded(assetPackName); }
    bool IsDownloadActive() const { return request && !request->result.IsReady(); }
    cloud::PackStatus GetStatus() const { return request ? request->status : cloud::PackStatus::Pending; }
    float GetDownloadProgress() const { return request ? request->progress : 0; }

    // Stores the size when it comes.
    Task<cloud::Result<std::int64_t>> StartAssetPackSizeQuery();
    // Fetches the pack unless it is here, and lays it over the device's assets. It gives what went wrong, if anything.
    Task<std::optional<cloud::Error>> StartDownload();
    // Asks the player whether a pack that waits for wifi may come over mobile data. While the question is on screen,
    // asking again does nothing.
    void RequestCellularDataDownload();

private:
    Routine IECellularConfirmation();

    std::string assetPackName;
    bool isSingleAssetBundlePack;
    std::int64_t assetPackSize = 0;
    bool isAssetPackSizeValid = false;
    bool isCellularConfirmationActive = false;
    bool didApproveCellularData = false;
    std::shared_ptr<const cloud::PackDownload> request;
};

// The question, over whatever is on screen. True when the player lets the download use mobile data.
Future<bool> ShowCellularDataConfirmation();

}  // namespace game::room
