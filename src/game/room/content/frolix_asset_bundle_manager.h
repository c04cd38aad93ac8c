// Gets the mini-games' assets onto the device when they do not ship inside the game.
#pragma once

#include <map>

#include "game/foundation/singleton.h"
#include "game/foundation/string_utils.h"
#include "game/room/content/game_asset_pack.h"

namespace game::room {

// The section "content" of the operator's settings.
struct ContentSettings {
    static ContentSettings Current();

    bool useAssetBundle = false;  // the mini-games come in a bundle
    bool useAssetPack = false;    // which is downloaded, and not read from the streaming-assets folder
    std::string assetPackName;
    std::string streamingAssets;  // relative to the folder above the program's
};
BOOST_DESCRIBE_STRUCT(ContentSettings, (), (useAssetBundle, useAssetPack, assetPackName, streamingAssets))

// A bundle that the manager knows by name.
struct AssetBundleInfo {
    std::filesystem::path bundle;  // the file it was read from, while it is loaded
    bool isLoaded = false;
};
using DictionaryStringBundleInfo = std::map<std::string, AssetBundleInfo, std::less<>>;

class FrolixAssetBundleManager : public Actor, public SingletonDataClass<FrolixAssetBundleManager> {
public:
    using enum AssetPackInfoStatus;

    // Nothing has to be downloaded.
    bool HasDownLoadBundle() const { return !IsDelivered() || gameAssetPack.IsDownloaded(); }
    bool IsLoadedGameBundle() const;
    float GetDownloadPercent() const { return gameAssetPack.GetDownloadProgress(); }
    AssetPackInfoStatus InfoStatus() const { return infoStatus; }
    const DictionaryStringBundleInfo& BundleInfo() const { return dictBundleInfo; }

    // Makes the games playable, whichever way they come, and tells whether they are. After a failure it may be asked
    // again; while it is at work, asking joins in. A name that is not registered is logged and loads nothing, and so
    // does one that is loaded already.
    Future<bool> LoadBundle(std::string_view name = StringUtils::GAME_BUNDLE);
    // The same, even when the bundle is loaded already.
    Future<bool> ForceLoadBundle(std::string_view name);
    // Takes a loaded bundle's files away; what was already made from them stays with whoever holds it.
    void UnloadBundle(std::string_view name);

private:
    bool IsDelivered() const { return settings.useAssetBundle && settings.useAssetPack; }
    Future<bool> StartLoad();
    Routine DownloadBundle();
    void LoadAssetBundle();
    void Finish(std::optional<std::filesystem::path> loaded);

    ContentSettings settings = ContentSettings::Current();
    GameAssetPack gameAssetPack{settings.assetPackName};
    AssetPackInfoStatus infoStatus = PACKSTATUS_PENDING;
    // Only the games' bundle is ever loaded; "ui_scenes" is a name that nothing asks for.
    DictionaryStringBundleInfo dictBundleInfo{{StringUtils::GAME_BUNDLE, {}}};
    Future<bool> OnReady;
};

}  // namespace game::room
