/*
 * Plays whole series through Simulate and judges the verdict it hands back: its problems, points,
 * mishaps and digest. The first tests expect a clean run under varied clients, delays and seeds.
 * The later ones spoil one option or invariant on purpose and look for the matching complaint, so
 * that a referee that had gone blind would fail here. One test runs nothing and only looks for
 * pilots in the catalogue.
 */
#include "sim/simulation.h"

#include <gmock/gmock.h>

#include "app/catalogue.h"
#include "game/core/players/base_player_controller.h"
#include "support/party.h"

namespace tools {
namespace {

using support::TinySeries;
using testing::IsEmpty;

TEST(Simulation, ASeriesEndsWellWhoeverHostsIt) {
    for (const int clients : {0, 1, 6}) {
        const Verdict verdict = Simulate(TinySeries(2, {.clients = clients, .latency = 0.2}), false);
        EXPECT_THAT(verdict.problems, IsEmpty()) << clients << " clients";
        // There is one entry more than there are clients, so a run with no clients must still
        // yield one.
        EXPECT_EQ(verdict.points.size(), clients + 1u);
    }
}

TEST(Simulation, WhateverGoesWrongEverybodyEndsUpSomewhere) {
    for (int seed = 1; seed <= 12; ++seed) {
        // The remainders 5 and 3 share no factor, so no pair of client count and latency repeats
        // within 12 seeds: seed 5 gives 2 clients at 0.2, seed 7 gives 4 at 0.1.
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
    // ElementsAre wants exactly one problem, so a second complaint beside the missing end fails
    // the test too.
    options.miniGames[0].botPrefab = {};
    EXPECT_THAT(Simulate(options, false).problems, testing::ElementsAre(testing::HasSubstr("did not end")));
}

// The series above and CI's run every game of the catalogue, and would pass with players who just stand.
TEST(Simulation, EveryGameOfTheCatalogueHasSimulatedPlayers) {
    for (const game::Game& game : app::MiniGames()) EXPECT_TRUE(game.pilot) << game.gameScene << " has no pilot";
}

TEST(Simulation, TheRefereeHoldsEveryDeviceToTheModesInvariants) {
    using Participant = game::BasePlayerController;
    // The first pair answers differently on the server than elsewhere. The second counts a player
    // as out during every fourth second, so at 3.0 he is out and at 4.0 he is back.
    const std::pair<game::Invariants, const char*> broken[] = {
        {{.holds = [](const Participant&) { return platform::net::NetworkServer::Active() ? "the ball" : ""; }},
         "and the server has it in play, with the ball"},
        {{.isOut = [](const Participant&) { return static_cast<int>(platform::Time::Now()) % 4 == 3; }},
         "came back into play"},
    };
    for (const auto& [invariants, complaint] : broken) {
        // Fresh options each round keep one broken invariant from leaking into the next.
        PartyOptions options = TinySeries(1, {.clients = 2});
        options.miniGames[0].invariants = invariants;
        EXPECT_THAT(Simulate(options, false).problems, testing::Contains(testing::HasSubstr(complaint)));
    }
}

// Runners that it takes for out while they run on.
TEST(Simulation, TheRefereeSeesABodyMoveOnceItIsOut) {
    PartyOptions options{.clients = 2, .games = {"MonsterGame"}};
    for (game::Game& game : options.miniGames) {
        game.invariants.isOut = [](const game::BasePlayerController&) { return platform::Time::Now() > 20; };
    }
    EXPECT_THAT(Simulate(options, false).problems, testing::Contains(testing::HasSubstr("while out")));
}

}  // namespace
}  // namespace tools
