// What each final place of a series earns. Places count from 1, and one that a table lacks earns nothing.
#pragma once

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::core {

struct GameRewardData {
    int coin = 0;
    int gem = 0;
};
BOOST_DESCRIBE_STRUCT(GameRewardData, (), (coin, gem))

// The remote key "game_rewards".
struct ListGameRewardByRank {
    std::vector<GameRewardData> rewards;
};
BOOST_DESCRIBE_STRUCT(ListGameRewardByRank, (), (rewards))

struct GameRewardController {
    static GameRewardData GetRewardByRank(int place);
};

// The asset "config/crowns.json".
struct CrownCaculationConfig {
    int GetCrownByRank(int place) const;

    std::vector<int> listRankIndex;
    std::vector<int> listCrownValue;  // for the place at the same position; a loss is negative
};
BOOST_DESCRIBE_STRUCT(CrownCaculationConfig, (), (listRankIndex, listCrownValue))

struct CrownCaculator {
    static int CalculateCrown(int place);
};

}  // namespace game::core
