/*
 * Queries a pack's size, downloads and mounts the pack, and settles the question of mobile data.
 * StartDownload keeps its request in the object, where the status and progress getters read it, so
 * they give Pending and 0 before the first download. The mobile-data routine watches the same
 * status to learn when the download has stopped waiting for wifi.
 */
#include "game/room/content/game_asset_pack.h"

#include "platform/engine/assets.h"
#include "platform/ui/button.h"

namespace game::room {

Task<cloud::Result<std::int64_t>> GameAssetPack::StartAssetPackSizeQuery() {
    const auto size = co_await cloud::Packs::Instance().GetDownloadSize(assetPackName);
    if (size) {
        assetPackSize = *size;
        isAssetPackSizeValid = true;
        Log::Info("Pack name: {}, PAck size: {}", assetPackName, *size);
    } else {
        Log::Error("Error getting download size for {0}: {1}", assetPackName, EnumName(size.GetError().code));
    }
    co_return size;
}

Task<std::optional<cloud::Error>> GameAssetPack::StartDownload() {
    request = cloud::Packs::Instance().Download(assetPackName);
    const auto file = co_await request->result;
    if (!file) co_return file.GetError();
    try {
        Assets::Instance().Mount(*file);
        co_return std::nullopt;
    } catch (const std::exception& error) {
        // It is no zip, so it must not count as present at the next start.
        std::error_code ignored;
        // With an error code passed, a failed removal does not throw, and the caller still gets
        // the mount's error.
        std::filesystem::remove(*file, ignored);
        co_return cloud::Error{cloud::ErrorCode::Invalid, error.what()};
    }
}

void GameAssetPack::RequestCellularDataDownload() {
    if (isCellularConfirmationActive) return;
    isCellularConfirmationActive = true;
    didApproveCellularData = false;
    StartRoutine(IECellularConfirmation());
}

Routine GameAssetPack::IECellularConfirmation() {
    const bool accepted = co_await ShowCellularDataConfirmation();
    // A refusal ends the question at once, and the download goes on waiting for wifi, so that it can be asked again.
    if (accepted) {
        cloud::Packs::Instance().AllowMobileData(true);
        // The question counts as active until the download has left the wifi wait, so a caller
        // that still sees that status cannot bring up a second window.
        co_await Until([this] { return GetStatus() != cloud::PackStatus::WaitingForWifi; });
    }
    didApproveCellularData = accepted;
    isCellularConfirmationActive = false;
}

Future<bool> ShowCellularDataConfirmation() {
    Future<bool> answer;
    Instantiate({"content/mobile_data", [answer](Object& root) {
                     const auto answerWith = [answer, &root](bool accepted) {
                         return [answer, &root, accepted] {
                             // Both buttons share one answer, and a second press before the window
                             // is gone must not resolve it again.
                             if (!answer.IsReady()) answer.Resolve(accepted);
                             root.Destroy();
                         };
                     };
                     root.Find<Button>("Window/UseMobileData").onClick.Subscribe(&root, answerWith(true));
                     root.Find<Button>("Window/Wait").onClick.Subscribe(&root, answerWith(false));
                 }});
    return answer;
}

}  // namespace game::room
