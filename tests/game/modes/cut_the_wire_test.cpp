/*
 * Plays the wire-cutting mode on a simulated server with three phones and checks what the devices
 * end up showing. The fixture waits for turn 1, so a test starts with the wires laid out. A test
 * then narrows the server's choice of wire with CutOnly, raises shields with Press and lets time
 * run until a later turn or the explosion. Rules and Me resolve to the device that is current,
 * which is why they are called inside a Do.
 */
#include <gmock/gmock.h>

#include "game/core/match/base_room_controller.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/modes/bomb/cut_the_wire/bomb_game_server_controller.h"
#include "own_marker.h"
#include "platform/ui/input.h"
#include "support/mode_test.h"
#include "support/test_device.h"

namespace game::modes::cut_the_wire {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Player = BombPlayerController;

constexpr bool kGreen = false;
constexpr bool kRed = true;

BombGameServerController& Rules() {
    return *GlobalGameManager::GetGameController<BombGameServerController>();
}

// A letter a wire: green or red, and a capital once it is cut.
std::string Describe(const BaseBombController& set) {
    // The letters follow the order of the list, so two sets give the same string only if colour
    // and cut agree wire by wire: a whole green, a cut red and a whole red read "gRr".
    std::string wires;
    for (const auto& wire : set.listBombWire)
        wires += wire->isRed ? (wire->isCut ? 'R' : 'r') : (wire->isCut ? 'G' : 'g');
    return wires;
}

TEST(CutTheWireConfig, AnUnreadableOneGivesWayToTheBuiltInScores) {
    const support::TestDevice device;
    // The score in force, 3, differs from the built-in 2. That difference lets the second read
    // prove both that the fallback is used and that Current does not hold on to its first result.
    EXPECT_EQ(CutBombGameRemoteConfig::Current().scoreConfig.GetScore(true, true), 3);
    RemoteConfigSDK::Data().cutbomb_game_config = "{";
    EXPECT_EQ(CutBombGameRemoteConfig::Current().scoreConfig.GetScore(true, true), 2);
}

// Three people, who raise a shield only when the test does.
class CutTheWire : public support::ModeTest<Player> {
protected:
    CutTheWire() : ModeTest({.clients = 3, .games = {"BombGame_New"}, .bots = 0, .latency = 0.2, .pilots = false}) {
        RunUntilTurn(1);
    }

    static Player& Me() { return *GlobalGameManager::GetLocalPlayerController<Player>(); }
    std::vector<int> Scores() { return {OnServer(0).visualScore, OnServer(1).visualScore, OnServer(2).visualScore}; }

    // The server picks among the wires that are whole on its stand.
    void CutOnly(bool red) {
        // Every wire that must not be chosen is marked as cut on the server's stand only. The
        // marks are worked out afresh from the close-up set, which keeps the real cuts, so a later
        // call with the other colour frees the wires this one barred. The two lists are matched by
        // position.
        party.Server().Do([&] {
            const auto& closeUp = Rules().scene->cutBombController->listBombWire;
            for (int index = 0; const auto& wire : Rules().scene->slothStandBombController->listBombWire) {
                wire->isCut = closeUp[index++]->isCut || wire->isRed != red;
            }
        });
    }
    void ExpectTheSameWiresEverywhere() {
        for (const Device* phone : party.Clients()) {
            phone->Do([&, wires = Wires()] {
                EXPECT_EQ(Describe(*Rules().scene->slothStandBombController), wires) << phone->Name();
                EXPECT_EQ(Describe(*Rules().scene->cutBombController), wires) << phone->Name();
            });
        }
    }
    std::string Wires() {
        return party.Server().Do([] { return Describe(*Rules().scene->cutBombController); });
    }
    void RunUntilTurn(int turn) {
        // A failed ASSERT leaves only this helper, and the test that called it carries on. The
        // extra 0.3 outlasts the latency of 0.2, so the phones have heard of the turn before
        // anything is compared.
        ASSERT_TRUE(party.RunUntil([&] { return party.Server().Do([] { return Rules().Turn(); }) == turn; }, 40));
        party.Run(0.3);
    }
    void RunUntilExplosion() {
        ASSERT_TRUE(party.RunUntil([&] { return party.Server().Do([] { return Rules().IsEndGame(); }); }, 40));
        party.Run(0.3);
    }
};

TEST_F(CutTheWire, EveryDeviceShowsTheSameWiresOnBothSets) {
    EXPECT_THAT(std::ranges::count(Wires(), 'r'), testing::AllOf(testing::Ge(2), testing::Le(4)));
    ExpectTheSameWiresEverywhere();

    CutOnly(kGreen);
    RunUntilTurn(3);
    // Turn 3 means that two cuts have been made, both of them green here.
    EXPECT_EQ(std::ranges::count(Wires(), 'G'), 2);
    ExpectTheSameWiresEverywhere();
}

TEST_F(CutTheWire, AShieldCostsAPointOnGreenPaysOnRedAndEqualScoresShareAPlace) {
    CutOnly(kGreen);
    Press(0);
    Press(1);
    RunUntilTurn(2);
    // On a green wire a raised shield costs a point and going without one earns a point.
    EXPECT_THAT(Scores(), ElementsAre(-1, -1, 1));

    CutOnly(kRed);
    Press(0);
    Press(1);
    RunUntilExplosion();
    // On the red wire the shield pays 3, so -1 becomes 2, while the third player gets nothing for
    // it and stays at 1.
    EXPECT_THAT(Scores(), ElementsAre(2, 2, 1));
    party.RunUntilEndBoard();
    const PointsMap points = support::Party::Points(party.Client(2));
    EXPECT_THAT(points, testing::UnorderedElementsAre(Pair(ids[0], 13), Pair(ids[1], 13), Pair(ids[2], 8)));
}

TEST_F(CutTheWire, TwoPressesWithinARoundTripSpendOneShield) {
    Press(0);
    Press(0);
    // The third request skips the button and goes straight to the server, so the limit of one
    // shield a turn cannot rest on the button alone.
    party.Client(0).Do([] { Me().RaiseShield.Ask(); });
    party.Run(0.5);
    for (const Device& device : party.Devices()) {
        EXPECT_EQ(On(device, 0).shieldTurn, 2) << device.Name();
        EXPECT_TRUE(On(device, 0).isShieldUp) << device.Name();
    }
}

// The blast throws the body back, next to where the others stand.
TEST_F(CutTheWire, TheYouMarkerStaysOverOnesOwnBodyThroughTheBlast) {
    CutOnly(kRed);
    ASSERT_TRUE(party.RunUntil([&] { return party.Server().Do([] { return Rules().IsEndGame(); }); }, 40));
    // Optional also fails when no marker could be measured at all.
    EXPECT_THAT(WorstMarkerAstray(party, 0, 2), testing::Optional(testing::Lt(0.2f)));
    EXPECT_FALSE(party.Client(1).Do([&] { return On(party.Client(1), 0).Self().Find("Marker").IsActive(); }));
}

TEST_F(CutTheWire, TheServerRaisesNoShieldFromAnEmptyStock) {
    OnServer(0).shieldTurn = 0;
    Press(0);
    party.Run(0.5);
    EXPECT_FALSE(OnServer(0).isShieldUp);
    EXPECT_EQ(OnServer(0).shieldTurn, 0);
}

TEST_F(CutTheWire, APhoneThatIsAwayHoldsNobodyUpAndLearnsTheCutOnItsReturn) {
    CutOnly(kGreen);
    party.Client(2).Pause();
    // The turn has to come within the helper's time limit although one phone does not answer.
    RunUntilTurn(2);
    party.Client(2).Resume();
    party.Run(1);
    ExpectTheSameWiresEverywhere();
}

}  // namespace
}  // namespace game::modes::cut_the_wire
