/*
 * Gives the shop records their typed reads and their filtered lists. Price types are stored as
 * text and converted on each read and write, and the lists are returned as copies, so changing one
 * leaves the catalogue as it was.
 */
#include "game/data/records/shop_data.h"

#include "game/data/records/temporary_costume_data.h"

namespace game::data {
namespace {
constexpr char kFreeName[] = "NULL";
}

ItemData::ItemData(std::string id, std::string name, int price, PriceType priceType, ItemType itemType)
    : id(std::move(id)), name(std::move(name)), price(price) {
    SetPriceType(priceType);
    SetItemType(itemType);
}

PriceType ItemData::GetPriceType() const {
    // A free price is stored as "NULL", not by its enum name, so it has to be caught before
    // ParseId sees it. Letter case does not matter.
    return UpperCaseId(priceType) == kFreeName ? PriceType::FREE : ParseId<PriceType>(priceType);
}

void ItemData::SetPriceType(PriceType type) {
    priceType = type == PriceType::FREE ? kFreeName : EnumName(type);
}

bool CostumeData::IsSelectingItem(std::string_view id) const {
    return id == characterId || id == currUpperId || id == currLowerId || id == currAccessoryId;
}

void CostumeData::CloneTo(TemporaryCostumeData& tryOn) const {
    tryOn.characterId = characterId;
}

std::vector<ItemData> ShopData::GetListItem(ItemType type) const {
    return type == ItemType::CHARACTER ? shopCharacters : std::vector<ItemData>{};
}

std::vector<ItemData> ShopData::GetAllSkin() const {
    // The order is characters, then lowers, then uppers.
    std::vector<ItemData> all = shopCharacters;
    all.insert(all.end(), shopLower.begin(), shopLower.end());
    all.insert(all.end(), shopUpper.begin(), shopUpper.end());
    return all;
}

}  // namespace game::data
