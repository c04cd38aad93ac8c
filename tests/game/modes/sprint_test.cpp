// A mode that no catalogue lists, played whole from a catalogue of its own: a mode is its folder, its assets and one
// line.
#include "game/modes/sprint/sprint.h"

#include <gmock/gmock.h>

#include "game/core/score/game_score_manager.h"
#include "support/mode_test.h"

namespace game::modes::sprint {
namespace {

using support::Stage;

class Sprint : public support::ModeTest<BasePlayerController> {
protected:
    explicit Sprint(bool pilots)
        : ModeTest({.clients = 2,
                    .games = {"SprintGame"},
                    .bots = 2,
                    .latency = 0.1,
                    .pilots = pilots,
                    .miniGames = {Definition()},  // the one line
                    .assetFolders = {BuiltInAssetFolders().front().parent_path() / "test_assets"}}) {}

    // The people's places on the board, best first; the bots are left out.
    std::vector<int> PeoplesPlaces() {
        party.RunUntilStage(Stage::Board);
        std::vector<int> order;
        for (const auto& [id, points] :
             party.Server().Do([] { return GameScoreManager::Instance().dictPlayerScore; })) {
            if (const auto person = std::ranges::find(ids, id); person != ids.end())
                order.push_back(person - ids.begin());
        }
        return order;
    }
};

struct Played : Sprint {
    Played() : Sprint(true) {}
};
struct Steered : Sprint {
    Steered() : Sprint(false) {}
};

TEST_F(Played, EverybodyCrossesTheLineAndTheMatchEndsLongBeforeItsClock) {
    const double start = party.Now();
    const auto across = [&](int who) {
        return std::ranges::all_of(Everywhere(who, [](BasePlayerController& it) { return it.isPlayerFinish.Get(); }),
                                   std::identity{});
    };
    ASSERT_TRUE(party.RunUntil([&] { return across(0) && across(1); }, 10));
    EXPECT_EQ(PeoplesPlaces().size(), 2u);
    EXPECT_LT(party.Now() - start, 15) << "the clock gives thirty seconds";
}

TEST_F(Steered, WhoeverStandsIsLastWhenTheClockEndsIt) {
    Steer(1, {0, 1});
    EXPECT_THAT(PeoplesPlaces(), testing::ElementsAre(1, 0));
    EXPECT_FALSE(OnServer(0).isPlayerFinish);
}

}  // namespace
}  // namespace game::modes::sprint
