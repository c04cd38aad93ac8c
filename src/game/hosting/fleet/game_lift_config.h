// The remote key "gamelift_config": which fleet of the game-session service the game asks.
#pragma once

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::hosting {

struct GameliftClientConfig {
    std::string cognitoIdentityPool;
    std::string queueId;  // new rooms are placed through it
    std::string fleetId;
    std::string region;
    std::vector<std::string> allAlias;  // their sessions make up the room list, in this order
};
BOOST_DESCRIBE_STRUCT(GameliftClientConfig, (), (cognitoIdentityPool, queueId, fleetId, region, allAlias))

struct GameLiftConfig {
    GameliftClientConfig clientConfig;
};
BOOST_DESCRIBE_STRUCT(GameLiftConfig, (), (clientConfig))

}  // namespace game::hosting
