// The structured remote values that more than one part of the game reads.
#pragma once

#include <string>
#include <vector>

#include "game/data/config/remote_config_sdk.h"

namespace game::data {

// The remote key "stamina_config".
struct StaminaConfigData {
    static StaminaConfigData Current();

    int maxPlayerStamina = 0;
    int staminaRestoreInterval = 0;  // seconds
    int multiplayerGameStaminaCost = 0;
    int singlePlayerGameStaminaCost = 0;
    int adsStaminaRestore = 0;
    int staminaRefillRate = 0;
    int startingStamina = 0;
};
BOOST_DESCRIBE_STRUCT(StaminaConfigData, (),
                      (maxPlayerStamina, staminaRestoreInterval, multiplayerGameStaminaCost,
                       singlePlayerGameStaminaCost, adsStaminaRestore, staminaRefillRate, startingStamina))

inline StaminaConfigData StaminaConfigData::Current() {
    return RemoteConfigSDK::Parse<StaminaConfigData>(&RemoteConfigData::stamina_config);
}

// The remote key "currency_config".
struct CurrencyConfigData {
    int diamondToGoldExchangeRate = 0;
    int diamondAmountToExchange = 0;
    int moneyRewardOnWatchAds = 0;
    int diamondRewardOnWatchAds = 0;
};
BOOST_DESCRIBE_STRUCT(CurrencyConfigData, (),
                      (diamondToGoldExchangeRate, diamondAmountToExchange, moneyRewardOnWatchAds,
                       diamondRewardOnWatchAds))

// An entry of the remote key "list_game".
struct GameData {
    std::string name;  // the game's scene
    bool isEnable = false;
};
BOOST_DESCRIBE_STRUCT(GameData, (), (name, isEnable))

}  // namespace game::data
