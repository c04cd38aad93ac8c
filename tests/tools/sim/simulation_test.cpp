#include "sim/simulation.h"

#include <gmock/gmock.h>

#include "support/party.h"

namespace tools {
namespace {

using support::TinySeries;
using testing::IsEmpty;

TEST(Simulation, ASeriesEndsWellWhoeverHostsIt) {
    for (const int clients : {0, 1, 6}) {
        const Verdict verdict = Simulate(TinySeries(2, {.clients = clients, .latency = 0.2}), false);
        EXPECT_THAT(verdict.problems, IsEmpty()) << clients << " clients";
        EXPECT_EQ(verdict.points.size(), clients + 1u);
    }
}

TEST(Simulation, WhateverGoesWrongEverybodyEndsUpSomewhere) {
    for (int seed = 1; seed <= 12; ++seed) {
        const PartyOptions options{
            .clients = 2 + seed % 5, .seed = static_cast<std::uint64_t>(seed), .latency = seed % 3 * 0.1};
        const Verdict verdict = Simulate(TinySeries(2, options), true);
        EXPECT_THAT(verdict.problems, IsEmpty()) << "seed " << seed << testing::PrintToString(verdict.mishaps);
    }
}

TEST(Simulation, TheSameSeedTellsTheSameStory) {
    const auto digest = [](std::uint64_t seed) {
        return Simulate(TinySeries(1, {.clients = 2, .seed = seed}), false).digest;
    };
    EXPECT_EQ(digest(7), digest(7));
    EXPECT_NE(digest(7), digest(8));
}

TEST(Simulation, ASeriesThatCannotEndIsReported) {
    PartyOptions options = TinySeries(1);
    options.miniGames[0].botPrefab = {};
    EXPECT_THAT(Simulate(options, false).problems, testing::ElementsAre(testing::HasSubstr("did not end")));
}

}  // namespace
}  // namespace tools
