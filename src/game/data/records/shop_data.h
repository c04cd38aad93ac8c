// The catalogues that the shop screens read from the remote configuration, and a player's choice of costume.
#pragma once

#include <string>
#include <vector>

#include "game/data/records/item_ids.h"

namespace game::data {

struct TemporaryCostumeData;

struct ItemData {
    ItemData() = default;
    ItemData(std::string id, std::string name, int price, PriceType priceType, ItemType itemType);

    // Both throw std::invalid_argument on a name that is no value. Outfit parts ("UPPER", "LOWER", "ACCESSORY") have no
    // ItemType.
    PriceType GetPriceType() const;
    ItemType GetItemType() const { return ParseId<ItemType>(itemType); }
    void SetPriceType(PriceType type);
    void SetItemType(ItemType type) { itemType = EnumName(type); }

    std::string id;
    std::string name;  // for avatars and emotes, the picture's
    int price = 0;
    std::string priceType;
    std::string itemType;
};
BOOST_DESCRIBE_STRUCT(ItemData, (), (id, name, price, priceType, itemType))

struct CostumeData {
    CostumeData() = default;
    explicit CostumeData(Character character) { SetCharacterId(character); }

    Character CharacterId() const { return ParseId<Character>(characterId); }
    void SetCharacterId(Character character) { characterId = EnumName(character); }
    void SetUpper(std::string id) { currUpperId = std::move(id); }
    void SetLower(std::string id) { currLowerId = std::move(id); }
    void SetAccessory(std::string id) { currAccessoryId = std::move(id); }
    bool IsSelectingItem(std::string_view id) const;
    void CloneTo(TemporaryCostumeData& tryOn) const;

    std::string characterId;
    std::string currUpperId;
    std::string currLowerId;
    std::string currAccessoryId;
};
BOOST_DESCRIBE_STRUCT(CostumeData, (), (characterId, currUpperId, currLowerId, currAccessoryId))

// The remote key "shop_data".
struct ShopData {
    // Only characters are listed by type.
    std::vector<ItemData> GetListItem(ItemType type) const;
    CostumeData GetRandomCostume(Character character) const { return CostumeData(character); }
    // Everything but the accessories.
    std::vector<ItemData> GetAllSkin() const;

    std::vector<ItemData> shopUpper;
    std::vector<ItemData> shopCharacters;
    std::vector<ItemData> shopLower;
    std::vector<ItemData> shopAccessories;
};
BOOST_DESCRIBE_STRUCT(ShopData, (), (shopUpper, shopCharacters, shopLower, shopAccessories))

struct ShopItemData {
    const std::vector<ItemData>& GetAllItems() const { return items; }

    std::vector<ItemData> items;
};
BOOST_DESCRIBE_STRUCT(ShopItemData, (), (items))

// The remote key "ava_emo_shop_data".
struct AvatarEmoShopData {
    std::vector<ItemData> shopAvatar;
    std::vector<ItemData> shopEmotions;
};
BOOST_DESCRIBE_STRUCT(AvatarEmoShopData, (), (shopAvatar, shopEmotions))

}  // namespace game::data
