#include "game/room/content/frolix_asset_bundle_manager.h"

#include "game/core/foundation/string_utils.h"
#include "platform/engine/settings.h"

namespace game::room {

ContentSettings ContentSettings::Current() {
    return Settings::Instance().Section<ContentSettings>("content");
}

Future<bool> FrolixAssetBundleManager::LoadBundle() {
    if (IsLoadedGameBundle()) return Future<bool>::Resolved(true);
    if (std::exchange(infoStatus, PACKSTATUS_DOWNLOADING) == PACKSTATUS_DOWNLOADING) return OnReady;

    Log::Error("Start load game bundle{}", StringUtils::GAME_BUNDLE);
    OnReady = {};
    if (IsDelivered()) {
        StartRoutine(DownloadBundle());
    } else {
        LoadAssetBundle();
    }
    return OnReady;
}

Routine FrolixAssetBundleManager::DownloadBundle() {
    if (!HasDownLoadBundle()) Log::Info("Start download bunlde");
    // Nobody is asked for mobile data here: a pack that waits for wifi waits, and the loading screen with it.
    const RoutineHandle watch = StartRoutine([this]() -> Routine {
        co_await Until([this] { return gameAssetPack.GetStatus() == cloud::PackStatus::WaitingForWifi; });
        Log::Info("Download status WaitingForWifi");
    });
    const auto error = co_await gameAssetPack.StartDownload();
    watch.Stop();
    if (error) Log::Error("Asset pack load failed: {}", error->message);
    Finish(!error);
}

void FrolixAssetBundleManager::LoadAssetBundle() {
    const auto folder = BuiltInAssetFolders().front().parent_path() / settings.streamingAssets;
    try {
        Assets::Instance().Mount(folder / "Android/" / StringUtils::GAME_BUNDLE);
        Log::Info("Loaded asset bundle: {}", StringUtils::GAME_BUNDLE);
        Finish(true);
    } catch (const std::exception& error) {
        Log::Error("Error when loading asset bundle {}: {}", StringUtils::GAME_BUNDLE, error.what());
        Finish(false);
    }
}

void FrolixAssetBundleManager::Finish(bool loaded) {
    if (loaded) Log::Info("Asset ready");
    infoStatus = loaded ? PACKSTATUS_READY : PACKSTATUS_ERROR;
    OnReady.Resolve(loaded);
}

}  // namespace game::room
