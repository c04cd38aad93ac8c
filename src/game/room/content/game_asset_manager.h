// The registry of what the content packs have brought: their bundles by name and their pictures by path.
#pragma once

#include <map>

#include "game/prelude.h"
#include "platform/ui/texture.h"

namespace game::room {

BOOST_DEFINE_ENUM_CLASS(SpriteMeshType, FullRect, Tight)

// A picture made at run time, which covers its texture or a part of it.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    Vec2 corner{0};  // of the part, in texels from the top left
    Vec2 size{0};
    Vec2 pivot{0.5f};           // as a share of the size
    float pixelsPerUnit = 100;  // texels for a metre of the world
    int extrude = 1;            // texels repeated round its edge
    SpriteMeshType meshType = SpriteMeshType::FullRect;
};

// A pack's bundle once it is on the device: its pictures are the files of the folder of its name.
struct AssetBundle {
    std::string name;

    std::vector<std::string> GetAllAssetNames() const;
};

class GameAssetManager : public Component {
public:
    // The whole of the picture. None for bytes that are no picture.
    static std::optional<Sprite> GenerateSpriteFromRawImage(std::string_view bytes);

    // Those installed with the game, then those that follow at once, then those fetched when asked for.
    std::vector<std::string> GetAssetPackNameList() const;
    std::vector<std::string> GetAssetBundleNameList() const { return GetAssetPackNameList(); }
    const std::vector<std::string>& GetDiscreteAssetNameList() const { return discreteAssetNameList; }
    // The one pack of loose assets is the only one that is no bundle.
    bool IsSingleAssetBundleAssetPack(std::string_view name) const { return name != discreteAssetPackName; }

    // Null for a name that is not registered.
    const AssetBundle* GetAssetBundleForName(const std::string& name) const;
    void AddAssetBundle(std::string name, AssetBundle bundle);
    // Raises NewSpriteEvent.
    void AddSpriteAsset(std::string path, Sprite sprite);

    const std::map<std::string, AssetBundle>& AssetBundles() const { return assetBundles; }
    const std::map<std::string, Sprite>& SpriteAssets() const { return spriteAssets; }

    std::vector<std::string> installtimeAssetPackNameList;
    std::vector<std::string> fastfollowAssetPackNameList;
    std::vector<std::string> ondemandAssetPackNameList;
    std::string discreteAssetPackName;
    std::vector<std::string> discreteAssetNameList;

    // With the path of the sprite just added.
    Event<const std::string&> NewSpriteEvent;

private:
    std::map<std::string, AssetBundle> assetBundles;
    std::map<std::string, Sprite> spriteAssets;
};

}  // namespace game::room
