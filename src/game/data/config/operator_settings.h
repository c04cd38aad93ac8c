// The sections of the operator's settings that the game reads. See docs/settings.md.
#pragma once

#include <string>

#include "game/prelude.h"
#include "platform/engine/settings.h"

namespace game::data {

struct ConfigFileSettings {
    static ConfigFileSettings Current() { return Settings::Instance().Section<ConfigFileSettings>("configFile"); }

    std::string url;
};
BOOST_DESCRIBE_STRUCT(ConfigFileSettings, (), (url))

struct PageSettings {
    static PageSettings Current() { return Settings::Instance().Section<PageSettings>("pages"); }

    std::string terms;
    std::string privacy;
    std::string store;
};
BOOST_DESCRIBE_STRUCT(PageSettings, (), (terms, privacy, store))

struct GameSessionSettings {
    static GameSessionSettings Current() { return Settings::Instance().Section<GameSessionSettings>("gameSessions"); }

    std::string region;
    std::string identityPool;
    std::string fleetId;
    std::string alias;
    std::string testAlias;
    std::string queueId;
    std::string testQueueId;
};
BOOST_DESCRIBE_STRUCT(GameSessionSettings, (), (region, identityPool, fleetId, alias, testAlias, queueId, testQueueId))

}  // namespace game::data
