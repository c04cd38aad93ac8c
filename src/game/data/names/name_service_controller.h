// Names for bots, fake rooms and fake leaderboard rows.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace game::data {

class NameServiceController {
public:
    static NameServiceController& Instance() { return Service<NameServiceController>(); }

    NameServiceController();

    std::string GetRandomName() const { return Random::Pick(listName); }
    // One that is not among `taken`, or any when all are.
    std::string GetRandomName(std::span<const std::string> taken) const;

    std::vector<std::string> listName;
};

}  // namespace game::data
