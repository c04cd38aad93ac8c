// Names for bots, fake rooms and fake leaderboard rows.
#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game::data {

class NameServiceController {
public:
    static NameServiceController& Instance() { return Service<NameServiceController>(); }

    NameServiceController();

    std::string GetRandomName() const { return Random::Pick(listName); }

    std::vector<std::string> listName;
};

}  // namespace game::data
