/*
 * Loads, reloads and unloads the games' bundle, from a download or a local folder as the settings
 * choose. A request passes the name checks and goes to StartLoad, which starts one of the two
 * ways; both end in Finish. Callers wait on the shared future OnReady, while infoStatus tells
 * whether a load is running. With useAssetBundle off, a load resolves to true at once and an
 * unload takes nothing away.
 */
#include "game/room/content/frolix_asset_bundle_manager.h"

#include "platform/engine/settings.h"

namespace game::room {

ContentSettings ContentSettings::Current() {
    return Settings::Instance().Section<ContentSettings>("content");
}

bool FrolixAssetBundleManager::IsLoadedGameBundle() const {
    // The find needs no check: the entry is there from construction and nothing erases it.
    return !settings.useAssetBundle || dictBundleInfo.find(StringUtils::GAME_BUNDLE)->second.isLoaded;
}

Future<bool> FrolixAssetBundleManager::LoadBundle(std::string_view name) {
    Log::Error("Start load game bundle {}", name);
    if (!settings.useAssetBundle) return Future<bool>::Resolved(true);
    const auto entry = dictBundleInfo.find(name);
    if (entry == dictBundleInfo.end()) {
        Log::Error("NOt registed bundle: {}", name);
        return Future<bool>::Resolved(false);
    }
    if (entry->second.isLoaded) {
        Log::Error("Bundle {} has been loaded!", name);
        return Future<bool>::Resolved(true);
    }
    return StartLoad();
}

Future<bool> FrolixAssetBundleManager::ForceLoadBundle(std::string_view name) {
    if (!settings.useAssetBundle) return Future<bool>::Resolved(true);
    if (!dictBundleInfo.contains(name)) {
        Log::Error("NOt registed bundle: {}", name);
        return Future<bool>::Resolved(false);
    }
    return StartLoad();
}

Future<bool> FrolixAssetBundleManager::StartLoad() {
    // A second caller during a load gets the same future, so the pack is not fetched or mounted
    // twice.
    if (std::exchange(infoStatus, PACKSTATUS_DOWNLOADING) == PACKSTATUS_DOWNLOADING) return OnReady;
    // The last future may be resolved already, so each load needs a fresh one. It is set before
    // the load starts because LoadAssetBundle calls Finish before it returns.
    OnReady = {};
    if (IsDelivered()) {
        StartRoutine(DownloadBundle());
    } else {
        LoadAssetBundle();
    }
    return OnReady;
}

void FrolixAssetBundleManager::UnloadBundle(std::string_view name) {
    Log::Error("Unload bundle {}", name);
    if (!settings.useAssetBundle) return;
    const auto entry = dictBundleInfo.find(name);
    if (entry == dictBundleInfo.end() || !entry->second.isLoaded) return Log::Error("Not found Asset bundle {}", name);
    // The state is cleared before the unmount, so that a throw there still leaves the bundle
    // marked as unloaded and LoadBundle can try again.
    entry->second.isLoaded = false;
    infoStatus = PACKSTATUS_PENDING;
    try {
        Assets::Instance().Unmount(std::exchange(entry->second.bundle, {}));
    } catch (const std::exception& error) {
        Log::Error("Exception when unload asset bundle: {}", error.what());
    }
}

Routine FrolixAssetBundleManager::DownloadBundle() {
    if (!HasDownLoadBundle()) Log::Info("Start download bunlde");
    // Nobody is asked for mobile data here: a pack that waits for wifi waits, and the loading screen with it.
    const RoutineHandle watch = StartRoutine([this]() -> Routine {
        co_await Until([this] { return gameAssetPack.GetStatus() == cloud::PackStatus::WaitingForWifi; });
        Log::Info("Download status WaitingForWifi");
    });
    const auto error = co_await gameAssetPack.StartDownload();
    // Without this the watch would go on polling after a download that never waited for wifi.
    watch.Stop();
    if (error) Log::Error("Asset pack load failed: {}", error->message);
    Finish(error ? std::nullopt : std::optional(cloud::Packs::Instance().PathOf(settings.assetPackName)));
}

void FrolixAssetBundleManager::LoadAssetBundle() {
    const auto bundle =
        BuiltInAssetFolders().front().parent_path() / settings.streamingAssets / "Android/" / StringUtils::GAME_BUNDLE;
    try {
        Assets::Instance().Mount(bundle);
        Log::Info("Loaded asset bundle: {}", StringUtils::GAME_BUNDLE);
        Finish(bundle);
    } catch (const std::exception& error) {
        Log::Error("Error when loading asset bundle {}: {}", StringUtils::GAME_BUNDLE, error.what());
        Finish(std::nullopt);
    }
}

void FrolixAssetBundleManager::Finish(std::optional<std::filesystem::path> loaded) {
    if (loaded) {
        Log::Info("Asset ready");
        Log::Error("Bundle  {} has been loaded", StringUtils::GAME_BUNDLE);
        dictBundleInfo.insert_or_assign(StringUtils::GAME_BUNDLE, AssetBundleInfo{*loaded, true});
    }
    // Entry and status are written before the future resolves, so whoever waits sees the new
    // state. A failure leaves the entry as it was.
    infoStatus = loaded ? PACKSTATUS_READY : PACKSTATUS_ERROR;
    OnReady.Resolve(loaded.has_value());
}

}  // namespace game::room
