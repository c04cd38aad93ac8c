// A screen that lists content packs, each with its state, its size and a button to download it.
#pragma once

#include "game/room/content/game_asset_pack.h"

namespace game::room {

// One row.
class AssetPackInfoController : public Component {
public:
    explicit AssetPackInfoController(std::string name) : pack(std::move(name)) {}

protected:
    void OnStart() override;

private:
    Routine IEOffer();
    Routine IEDownload();
    void ShowStatus(AssetPackInfoStatus status, std::string text);
    void ShowError(const cloud::Error& error);

    GameAssetPack pack;
};

struct AssetPackListController {
    static Template Recipe(std::vector<std::string> packNames);
};

}  // namespace game::room
