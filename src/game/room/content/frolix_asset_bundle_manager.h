// Gets the mini-games' assets onto the device when they do not ship inside the game.
#pragma once

#include "game/foundation/singleton.h"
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

class FrolixAssetBundleManager : public Actor, public SingletonDataClass<FrolixAssetBundleManager> {
public:
    using enum AssetPackInfoStatus;

    // Nothing has to be downloaded.
    bool HasDownLoadBundle() const { return !IsDelivered() || gameAssetPack.IsDownloaded(); }
    bool IsLoadedGameBundle() const { return !settings.useAssetBundle || infoStatus == PACKSTATUS_READY; }
    float GetDownloadPercent() const { return gameAssetPack.GetDownloadProgress(); }
    AssetPackInfoStatus InfoStatus() const { return infoStatus; }

    // Makes the games playable, whichever way they come, and tells whether they are. After a failure it may be asked
    // again; while it is at work, asking joins in.
    Future<bool> LoadBundle();

private:
    bool IsDelivered() const { return settings.useAssetBundle && settings.useAssetPack; }
    Routine DownloadBundle();
    void LoadAssetBundle();
    void Finish(bool loaded);

    ContentSettings settings = ContentSettings::Current();
    GameAssetPack gameAssetPack{settings.assetPackName};
    AssetPackInfoStatus infoStatus = PACKSTATUS_PENDING;
    Future<bool> OnReady;
};

}  // namespace game::room
