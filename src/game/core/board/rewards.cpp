/*
 * Looks up what a final place earns, coins and gems by position in a remote list and crowns by
 * searching an asset's list of places.
 */
#include "game/core/board/rewards.h"

#include "game/data/config/remote_config_sdk.h"
#include "platform/engine/assets.h"

namespace game::core {

GameRewardData GameRewardController::GetRewardByRank(int place) {
    const auto listGameReward = RemoteConfigSDK::Parse<ListGameRewardByRank>(&RemoteConfigData::game_rewards);
    const bool isListed = place >= 1 && place <= std::ssize(listGameReward.rewards);
    return isListed ? listGameReward.rewards[place - 1] : GameRewardData{};
}

int CrownCaculationConfig::GetCrownByRank(int place) const {
    const auto position = std::ranges::find(listRankIndex, place) - listRankIndex.begin();
    // A place not found gives the list's size, which fails this test. The shorter length counts:
    // with 3 places but 2 values, the third place earns 0.
    return position < std::min(std::ssize(listRankIndex), std::ssize(listCrownValue)) ? listCrownValue[position] : 0;
}

int CrownCaculator::CalculateCrown(int place) {
    return Assets::Instance().Load<CrownCaculationConfig>("config/crowns.json")->GetCrownByRank(place);
}

}  // namespace game::core
