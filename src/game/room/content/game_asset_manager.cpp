/*
 * Keeps bundles by name and sprites by path, where adding under a known key replaces the old
 * entry, and turns raw picture bytes into sprites.
 */
#include "game/room/content/game_asset_manager.h"

#include "platform/engine/assets.h"

namespace game::room {

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const std::string& file : Assets::Instance().List(name)) names.push_back(name + "/" + file);
    return names;
}

std::optional<Sprite> GameAssetManager::GenerateSpriteFromRawImage(std::string_view bytes) {
    std::shared_ptr<const Texture> texture = Texture::Decode(bytes);
    if (!texture) return std::nullopt;
    // Read before the move below, which leaves texture null.
    const Vec2 size = texture->size;
    return Sprite{.texture = std::move(texture), .size = size};
}

std::vector<std::string> GameAssetManager::GetAssetPackNameList() const {
    std::vector<std::string> names = installtimeAssetPackNameList;
    names.insert(names.end(), fastfollowAssetPackNameList.begin(), fastfollowAssetPackNameList.end());
    names.insert(names.end(), ondemandAssetPackNameList.begin(), ondemandAssetPackNameList.end());
    return names;
}

const AssetBundle* GameAssetManager::GetAssetBundleForName(const std::string& name) const {
    const auto found = assetBundles.find(name);
    // The pointer stays good while the registry lives, as nothing erases from the map and a
    // replacement is assigned in place.
    return found == assetBundles.end() ? nullptr : &found->second;
}

void GameAssetManager::AddAssetBundle(std::string name, AssetBundle bundle) {
    assetBundles.insert_or_assign(std::move(name), std::move(bundle));
}

void GameAssetManager::AddSpriteAsset(std::string path, Sprite sprite) {
    // The path is copied, not moved, because the event still needs it; the sprite is stored first
    // so that a listener can find it.
    spriteAssets.insert_or_assign(path, std::move(sprite));
    NewSpriteEvent(path);
}

}  // namespace game::room
