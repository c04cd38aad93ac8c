// A room and its phones, for tests of what players would notice.
#pragma once

#include <gtest/gtest.h>

#include "sim/party.h"
#include "support/tiny_game.h"

namespace support {

using tools::Stage;

// It fails the test on a fault, on any device, that was not taken with TakeFaults. Set ROMP_TEST_LOG to see the logs.
class Party : public tools::Party {
public:
    explicit Party(tools::PartyOptions options) : tools::Party(WithLog(std::move(options))) {}
    ~Party() {
        for (const std::string& fault : TakeFaults()) ADD_FAILURE() << fault;
    }

private:
    static tools::PartyOptions WithLog(tools::PartyOptions options) {
        if (std::getenv("ROMP_TEST_LOG")) options.log = platform::ConsoleLog();
        return options;
    }
};

// A series of that many tiny games, in a catalogue that has no other.
inline tools::PartyOptions TinySeries(int games, tools::PartyOptions options = {}) {
    options.miniGames = {TinyGame()};
    options.games.assign(games, TinyGame().gameScene);
    return options;
}

}  // namespace support
