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

}  // namespace game::data
