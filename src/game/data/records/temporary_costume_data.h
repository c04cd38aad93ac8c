// What the player is trying on in the shops.
#pragma once

#include "game/data/records/shop_data.h"

namespace game::data {

struct TemporaryCostumeData {
    static TemporaryCostumeData& Instance() { return Service<TemporaryCostumeData>(); }

    bool IsSelectingItem(std::string_view itemId) const { return characterId == itemId; }
    void Select(const ItemData& item) {
        if (item.GetItemType() == ItemType::CHARACTER) characterId = item.id;
    }

    std::string characterId;  // the name of a Character
    std::string skinId;
};

}  // namespace game::data
