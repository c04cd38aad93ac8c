// A screen that lists the registry's content packs, each with its state, its size and a button to download it. A
// pack of pictures ends in the registry's sprites.
#pragma once

#include "game/room/content/game_asset_manager.h"
#include "game/room/content/game_asset_pack.h"

namespace game::room {

// One row.
class AssetPackInfoController : public Component {
public:
    using enum AssetPackInfoStatus;

    void SetAssetPack(std::string name, bool isSingleAssetBundle);

    AssetPackInfoStatus InfoStatus() const { return infoStatus; }
    const GameAssetPack& Pack() const { return *pack; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Routine IEOffer();
    Routine IEDownload();
    Routine IELoadBundle();
    void OnDownloadButton();
    void PendingUpdate();
    void ShowDownloadLayout();
    void ShowProgress(float progress);
    void SetReady();
    void ShowError(const cloud::Error& error);
    void ShowParts(bool button, bool bar);
    void SetStatusText(std::string text);

    std::unique_ptr<GameAssetPack> pack;
    Ref<GameAssetManager> registry;
    AssetPackInfoStatus infoStatus = PACKSTATUS_PENDING;
    bool waitingOnPermissionResult = false;
    float totalMegabytes = 0;
};

class AssetPackListController : public Component {
public:
    // The screen, over the registry of the scene.
    static Template Recipe(bool isUsingPAD = true);

    bool isUsingPAD = true;  // packs come from the back-end; off, the list stays empty

protected:
    void OnStart() override;
};

}  // namespace game::room
