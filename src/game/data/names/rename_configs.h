// What a new name costs, from "config/rename.json".
#pragma once

#include <string>

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::data {

BOOST_DEFINE_ENUM_CLASS(MoneyType, Coin, Gem)

struct RenameConfigs {
    static const RenameConfigs& Default();

    int firstRenamePrice = 0;
    MoneyType currencyType = MoneyType::Coin;
    int priceIncrementRate = 0;  // added for each rename already made
    int maxCharacters = 0;
    OrderedMap<std::string, std::string> moneyIconDictionary;  // by the name of a MoneyType
};
BOOST_DESCRIBE_STRUCT(RenameConfigs, (),
                      (firstRenamePrice, currencyType, priceIncrementRate, maxCharacters, moneyIconDictionary))

inline const RenameConfigs& RenameConfigs::Default() {
    return *Assets::Instance().Load<RenameConfigs>("config/rename.json");
}

}  // namespace game::data
