// The five tables, one for each rarity, that give the skins their names and prices.
#pragma once

#include "game/prelude.h"

namespace game::core {

// A price of 0 or less means that the skin is not offered that way.
struct DataItemShop {
    std::string id;  // rarity x 100 + row, without leading zeros
    std::string name;
    int priceCoin = 0;
    int priceAds = 0;
    int priceDiamon = 0;
    std::string itemType;  // the rarity
};

struct ReadCsv {
    // The rows after the header, up to the first without a number. Throws, naming the row, on a malformed one.
    static std::vector<DataItemShop> LoadCsv(std::string_view table, int preId);
    // "Common" to "Legendary" by the id's hundreds, and else empty.
    static std::string GetTypeSkin(std::string_view id);
};

// "7" and "007" are both 7.
std::optional<int> ParseSkinId(std::string_view text);

// The shipped tables' rows, from the commonest to the rarest.
class SkinTables {
public:
    static const SkinTables& Instance() { return Service<SkinTables>(); }

    SkinTables();

    const std::vector<DataItemShop>& All() const { return skins; }
    std::vector<DataItemShop> OfRarity(std::string_view itemType) const;
    // Null when there is no such skin.
    const DataItemShop* Find(std::string_view skinId) const;

private:
    std::vector<DataItemShop> skins;
};

}  // namespace game::core
