#include "game/modes/bomb/pass_the_bomb/pass_the_bomb.h"

#include <gmock/gmock.h>

#include "game/modes/bomb/pass_the_bomb/bots/di_bomb_bot_controller.h"
#include "game/modes/bomb/pass_the_bomb/di_bomb_camera_follow.h"
#include "game/modes/bomb/pass_the_bomb/di_bomb_game_controller.h"
#include "platform/net/smoothing/transform_smoother.h"
#include "support/mode_test.h"
#include "support/test_device.h"

namespace game::modes::pass_the_bomb {
namespace {

using support::Stage;
using testing::Each;
using testing::ElementsAre;
using Player = DiBombPlayerController;

DiBombGameController& Match() {
    return *GlobalGameManager::GetGameController<DiBombGameController>();
}

Ref<Player> FirstBot() {
    return Match().roomController->listBot.front()->playerController.As<Player>();
}

// On the server: the bot stands by the lever and punches it, its mind elsewhere so that it does not turn away before
// the blow lands.
void PunchTheLever(Player& bot) {
    bot.botController->OnBotCompletedGame();
    bot.Self().Require<NavMeshAgent>().SetEnabled(false);
    bot.Self().SetPosition({-1.6f, 0, 0});
    bot.Self().Face({1, 0, 0});
    bot.kickCooldownCounter = 0;
    bot.ThrowPunch();
}

tools::PartyOptions People(int clients, int bots = 0) {
    return {.clients = clients,
            .games = {"DiBombGame"},
            .bots = bots,
            .latency = 0.1,
            .pilots = false,
            .miniGames = {Definition()}};
}

// People alone, who stand until the test moves them, with a fuse too long to matter unless a test shortens it.
class PassTheBomb : public support::ModeTest<Player> {
protected:
    explicit PassTheBomb(int people = 3) : ModeTest(People(people)) {
        party.Server().Do([] { Match().bombTime = 1000; });
        party.Run(0.5);
    }

    // Person index of the holder as each device sees it, the server's first; -1 for nobody.
    std::vector<int> HolderEverywhere() {
        std::vector<int> holders;
        for (Device& device : party.Devices()) {
            if (!device.IsAlive()) continue;
            const PlayerId id = device.Do([] {
                const auto holder = Match().Holder();
                return holder ? holder->uniquePlayerId.Get() : PlayerId{0};
            });
            holders.push_back(id == 0 ? -1 : static_cast<int>(std::ranges::find(ids, id) - ids.begin()));
        }
        return holders;
    }
    int Holder() { return HolderEverywhere().front(); }
    int HoldersOnServer() {
        return party.Server().Do([] {
            const auto players = Match().roomController->Participants<Player>();
            return static_cast<int>(std::ranges::count_if(players, [](const auto& p) { return p->isHoldingBomb; }));
        });
    }
    void Punch(int who) {
        party.Client(who).Do([&] { On(party.Client(who), who).ClientPlayerKickBomb(); });
        party.Run(0.6);
    }
    // The fuse of the bomb that burns now runs out at once.
    void Detonate() {
        const int holder = Holder();
        ASSERT_NE(holder, -1);
        party.Server().Do([] { Match().bombTime = 0.01f; });
        ASSERT_TRUE(party.RunUntil([&] { return OnServer(holder).IsDie(); }, 2));
        party.Server().Do([] { Match().bombTime = 1000; });
        party.Run(0.5);
    }
};

// A deck 20 across, and a camera that crosses x from -8 to -2 and z from -4 to 4, 6 above and 10 behind.
TEST(PassTheBombCamera, CrossesItsRangeAsTheTargetCrossesTheDeckAndStopsAtItsEnds) {
    support::TestDevice device;
    auto& camera = CreateObject("Camera").Add<DiBombCameraFollow>();
    camera.camPosOffset = {50, 6, -10};  // its x is not used
    camera.minX = -8, camera.maxX = -2, camera.minZ = -4, camera.maxZ = 4;
    camera.mapSizeX = camera.mapSizeZ = 20;
    camera.followSpeed = 10000;
    Object& runner = CreateObject("Runner");
    camera.target = runner;
    struct Case {
        Vec3 runner, camera;
    };
    for (const auto& [at, expected] : {Case{{0, 0, 0}, {-5, 6, -10}}, Case{{-10, 1, 10}, {-8, 7, -6}},
                                       Case{{-30, 0, -30}, {-8, 6, -14}}, Case{{10, 2, 5}, {-2, 8, -8}}}) {
        runner.SetPosition(at);
        device.Step();
        EXPECT_NEAR(glm::distance(camera.Position(), expected), 0, 1e-4f)
            << "from " << at.x << ", " << at.y << ", " << at.z;
    }

    camera.followSpeed = 3;
    runner.SetPosition({-10, 0, 0});
    const Vec3 before = camera.Position();
    device.Run(0.5);
    EXPECT_NEAR(glm::distance(camera.Position(), before), 1.5f, 0.06f) << "no faster than its speed";
}

TEST_F(PassTheBomb, OneBombFallsAtTheStartAndEveryDeviceAgreesWhoHoldsIt) {
    const int holder = Holder();
    ASSERT_NE(holder, -1);
    EXPECT_THAT(HolderEverywhere(), Each(holder));
    EXPECT_EQ(HoldersOnServer(), 1);
    EXPECT_TRUE(party.Server().Do([] { return Match().IsFuseBurning(); }));
}

TEST_F(PassTheBomb, APunchStunsEveryoneItHitsAndPassesTheBombToOneOfThem) {
    const int holder = Holder();
    const int one = (holder + 1) % 3, other = (holder + 2) % 3;
    Place(one, {4.1f, 0, -4.55f});
    Place(other, {4.1f, 0, -3.45f});
    Place(holder, {3, 0, -4});
    party.Client(holder).Do([&] { On(party.Client(holder), holder).Self().Face({1, 0, 0}); });
    party.Run(0.5);
    Punch(holder);

    EXPECT_THAT(Everywhere(one, &Player::State), Each(DiBombCharacterState::STUN));
    EXPECT_THAT(Everywhere(other, &Player::State), Each(DiBombCharacterState::STUN));
    EXPECT_THAT(Everywhere(holder, &Player::IsStunned), Each(false));
    const int taker = Holder();
    EXPECT_THAT(taker, testing::AnyOf(one, other));
    EXPECT_THAT(HolderEverywhere(), Each(taker));
    EXPECT_EQ(HoldersOnServer(), 1);
    EXPECT_TRUE(party.Server().Do([] { return Match().IsFuseBurning(); })) << "the fuse burns on through the pass";

    // The new holder may punch back as soon as its stun is over, and cannot be stunned.
    EXPECT_EQ(On(party.Client(taker), taker).kickCooldownCounter, 0);
    party.Run(2);
    party.Client(holder).Do([&] { On(party.Client(holder), holder).kickCooldownCounter = 0; });
    Punch(holder);
    EXPECT_THAT(Everywhere(taker, &Player::IsStunned), Each(false));
    EXPECT_THAT(HolderEverywhere(), Each(taker));
}

TEST_F(PassTheBomb, TheHolderExplodesAndTheLastOneStandingRanksFirst) {
    const int firstOut = Holder();
    Detonate();
    EXPECT_THAT(Everywhere(firstOut, &Player::IsDie), Each(true));
    const int secondOut = Holder();
    ASSERT_NE(secondOut, -1) << "a fresh bomb falls on one of the two left";
    ASSERT_NE(secondOut, firstOut);
    Detonate();

    EXPECT_EQ(Holder(), -1) << "with one left, no bomb falls";
    const int survivor = 3 - firstOut - secondOut;
    EXPECT_THAT(Ranking(), ElementsAre(survivor, secondOut, firstOut));
}

// A departure used to stop every routine of the game controller, the match's own end among them, and a holder that
// left took the only fuse with it.
struct Departure {
    int people;
    bool holderLeaves;
};

class PassTheBombDeparture : public PassTheBomb, public testing::WithParamInterface<Departure> {
protected:
    PassTheBombDeparture() : PassTheBomb(GetParam().people) {}
};

TEST_P(PassTheBombDeparture, EndsWithABoardOrGoesOnWithOneBurningFuse) {
    const auto [people, holderLeaves] = GetParam();
    const int holder = Holder();
    const int leaver = holderLeaves ? holder : (holder + 1) % people;
    party.Client(leaver).Kill();
    party.Run(3);

    if (people - 1 == 1) {
        party.RunUntilStage(Stage::Board);
        return;
    }
    const int now = Holder();
    EXPECT_NE(now, -1);
    EXPECT_NE(now, leaver);
    if (!holderLeaves) EXPECT_EQ(now, holder) << "anyone else's departure leaves the fuse alone";
    EXPECT_EQ(HoldersOnServer(), 1);
    EXPECT_TRUE(party.Server().Do([] { return Match().IsFuseBurning(); }));
    Detonate();
    party.RunUntilStage(Stage::Board);  // that fuse still goes off, and leaves one
}

INSTANTIATE_TEST_SUITE_P(Who, PassTheBombDeparture,
                         testing::Values(Departure{3, true}, Departure{3, false}, Departure{2, true},
                                         Departure{2, false}));

TEST_F(PassTheBomb, OnlyTheHoldersOwnerPassesTheBombAndOnlyToSomebodyStillIn) {
    const int holder = Holder();
    const int other = (holder + 1) % 3, third = (holder + 2) % 3;
    // Another player's phone cannot take the bomb for itself, nor make the holder let go of it.
    party.Client(other).Do([&] { On(party.Client(other), other).ReceiveBomb.Ask(); });
    party.Client(other).Do([&] { On(party.Client(other), holder).ReleaseBomb.Ask(); });
    party.Run(1);
    EXPECT_THAT(HolderEverywhere(), Each(holder));

    // Nor can the holder pass it to a player who is out.
    party.Server().Do([&] { OnServer(third).Die(); });
    party.Run(0.5);
    party.Client(holder).Do([&] { On(party.Client(holder), third).ReceiveBomb.Ask(); });
    party.Run(1);
    EXPECT_THAT(HolderEverywhere(), Each(holder));
    EXPECT_EQ(HoldersOnServer(), 1);
}

TEST_F(PassTheBomb, APassThatArrivesAfterTheExplosionLeavesOneHolder) {
    const int holder = Holder();
    const int other = (holder + 1) % 3;
    party.Server().Do([] { Match().bombTime = 0.01f; });
    // The holder's phone has not yet heard of its death when it sends its pass.
    party.Client(holder).Do([&] {
        On(party.Client(holder), other).ReceiveBomb.Ask();
        On(party.Client(holder), holder).ReleaseBomb.Ask();
    });
    party.Run(0.15);
    party.Server().Do([] { Match().bombTime = 1000; });
    party.Run(1);
    EXPECT_THAT(Everywhere(holder, &Player::IsDie), Each(true));
    EXPECT_EQ(HoldersOnServer(), 1);
    EXPECT_TRUE(party.Server().Do([] { return Match().IsFuseBurning(); }));
    EXPECT_THAT(HolderEverywhere(), Each(HolderEverywhere().front()));
}

TEST_F(PassTheBomb, DeathIsFinalWhateverArrivesAfterIt) {
    const int victim = (Holder() + 1) % 3;
    // Stunned, then handed the bomb, which goes off long before the stun would end.
    party.Server().Do([&] { OnServer(victim).ServerStun(); });
    party.Run(0.3);
    party.Server().Do([&] { OnServer(victim).ServerSwitchToBombState(); });
    party.Run(0.3);
    ASSERT_THAT(HolderEverywhere(), Each(victim));
    Detonate();
    party.Client(victim).Do([&] { On(party.Client(victim), victim).StartRunning(); });
    party.Run(3);
    EXPECT_THAT(Everywhere(victim, &Player::State), Each(DiBombCharacterState::DIE));
}

// The belt under a position, running either way. The corners are the top and bottom belts' while they run clockwise.
TEST_F(PassTheBomb, EachBandOfTheArenaHasItsBelt) {
    using enum SliderDirection;
    struct Case {
        Vec3 at;
        SliderDirection clockwise, counter;
    };
    const std::vector<Case> cases{
        {{0, 0, 0}, NONE, NONE},  {{0, 0, 8.5f}, Down, Up},      {{0, 0, -8.5f}, Up, Down},
        {{9, 0, 0}, Left, Right}, {{-9, 0, 0}, Right, Left},     {{9, 0, -9.5f}, Up, Right},
        {{9, 0, 9.5f}, Left, Up}, {{-9, 0, -9.5f}, Right, Down}, {{-9, 0, 9.5f}, Down, Left},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(party.Server().Do([&] { return Match().GetSliderDirection(c.at); }), c.clockwise)
            << c.at.x << ", " << c.at.z;
    }
    party.Server().Do([] { Match().levelController->ToggleLevel(); });
    party.Run(1);
    for (const Case& c : cases) {
        EXPECT_EQ(party.Server().Do([&] { return Match().GetSliderDirection(c.at); }), c.counter)
            << c.at.x << ", " << c.at.z;
    }
}

// The sea far below once lay inside the walking mesh too, which took the better part of a second to bake at every
// match's start.
TEST_F(PassTheBomb, TheBotsWalkingMeshCoversTheDeckAndNotTheSea) {
    const auto near = [&](Vec3 point) {
        return party.Server().Do([&] { return NavMesh::SamplePosition(point, 1).has_value(); });
    };
    EXPECT_TRUE(near({3, 0, -3}));
    EXPECT_TRUE(near({-9.5f, 0, 9.5f})) << "a corner of the belts";
    EXPECT_FALSE(near({0, -8.5f, 30})) << "the sea";
}

TEST_F(PassTheBomb, AStickCentredOnABeltLetsTheBeltCarryThePlayerWithoutRunning) {
    const int other = (Holder() + 1) % 3;
    Place(other, {0, 0, 9});
    party.Run(1.5);
    Player& player = On(party.Client(other), other);
    EXPECT_GT(player.Position().x, 0.5f) << "the left belt runs toward +x";
    EXPECT_EQ(player.State(), DiBombCharacterState::IDLE);
}

// A bot's hit on the lever used to be judged on each device apart, and never told.
TEST(PassTheBombLever, ABotsPunchOnTheLeverTurnsTheBeltsOnEveryDevice) {
    support::Party party{People(2, 1)};
    party.RunUntilPlaying();
    party.Server().Do([] { Match().bombTime = 1000; });
    party.Run(1);
    const auto bot = party.Server().Do(FirstBot);
    // One phone's copy of the bot lags far behind, and sees nothing of the blow.
    party.Client(1).Do([&] {
        const auto copy = Match().roomController->FindParticipant<Player>(bot->uniquePlayerId);
        copy->Self().Require<TransformSmoother>().SetEnabled(false);
        copy->Self().SetPosition({-6, 0, -6});
    });
    party.Server().Do([&] { PunchTheLever(*bot); });
    party.Run(2);
    for (Device& device : party.Devices()) {
        EXPECT_FALSE(device.Do([] { return Match().levelController->IsRight(); })) << device.Name();
        EXPECT_FALSE(device.Do([] { return Match().isSliderClockWiseDirection; })) << device.Name();
        EXPECT_EQ(device.Do([] { return Match().leftSlider->Direction(); }), SliderDirection::Up) << device.Name();
    }
}

// A stunned bot stands still at once, on every device, while its stars spin; they go when the stun runs out.
TEST(PassTheBombBots, AStunnedBotStandsIdleAtOnceEverywhereAndItsStarsGoWhenTheStunEnds) {
    support::Party party{People(2, 1)};
    party.RunUntilPlaying();
    party.Server().Do([] { Match().bombTime = 1000; });
    party.Run(1);
    const auto bot = party.Server().Do(FirstBot);
    const auto copyOn = [&](Device& device) {
        return device.Do([&] { return Match().roomController->FindParticipant<Player>(bot->uniquePlayerId); });
    };
    // Somebody else holds the bomb, for a holder is never stunned.
    party.Server().Do([&] {
        if (!bot->isHoldingBomb) return;
        bot->ServerSwitchOffBombState();
        for (const auto& player : Match().roomController->Participants<Player>()) {
            if (player != bot) return player->ServerSwitchToBombState();
        }
    });
    party.Run(bot->stunTime + 0.5);
    ASSERT_FALSE(party.Server().Do([&] { return bot->isHoldingBomb; }));

    const auto mind = [&] {
        return party.Server().Do([&] { return bot->botController.As<DiBombBotController>()->State(); });
    };
    party.Server().Do([&] {
        bot->StartRunning();
        bot->ServerStun();
    });
    party.Run(0.2);
    for (Device& device : party.Devices()) {
        const auto copy = copyOn(device);
        EXPECT_EQ(device.Do([&] { return copy->State(); }), DiBombCharacterState::IDLE) << device.Name();
        EXPECT_TRUE(device.Do([&] { return copy->stunEffect->IsActiveSelf(); })) << device.Name();
    }
    EXPECT_EQ(mind(), DiBombBotState::STUN);
    const auto starsEverywhere = [&] {
        std::vector<bool> shown;
        for (Device& device : party.Devices()) {
            const auto copy = copyOn(device);
            shown.push_back(device.Do([&] { return copy->stunEffect->IsActiveSelf(); }));
        }
        return shown;
    };

    // Standing idle, it can be stunned again; the stars stay until the later stun has run out.
    party.Run(1);
    party.Server().Do([&] { bot->ServerStun(); });
    party.Run(bot->stunTime - 0.6);
    EXPECT_THAT(starsEverywhere(), Each(true));
    party.Run(1);
    EXPECT_THAT(starsEverywhere(), Each(false));
    EXPECT_NE(mind(), DiBombBotState::STUN);
}

}  // namespace
}  // namespace game::modes::pass_the_bomb

namespace game::modes::pass_the_bomb {
namespace {

// Whatever happens to the bomb, the match ends with one board, the same on every device that stayed.
TEST(PassTheBombSeries, TheHolderLeavesAPassCrossesTheBlastAndABotHitsTheLeverAndAllSeeOneBoard) {
    support::Party party{People(3, 3)};
    party.RunUntilPlaying();
    const auto person = [&](int who) {
        return party.Client(who).Do([] { return GlobalGameManager::LocalPlayerController().As<Player>(); });
    };
    const auto onServer = [&](const Ref<Player>& player) {
        return party.Server().Do(
            [&] { return Match().roomController->FindParticipant<Player>(player->uniquePlayerId); });
    };
    const auto hand = [&](const Ref<Player>& to) {
        party.Server().Do([&] { onServer(to)->ServerSwitchToBombState(); });
        party.Run(0.5);
    };
    party.Server().Do([] { Match().bombTime = 1000; });
    party.Run(1);

    // The holder leaves, and a new bomb falls on somebody who stayed.
    hand(person(0));
    party.Client(0).Kill();
    party.Run(2);
    ASSERT_TRUE(party.Server().Do([] { return Match().Holder() && Match().IsFuseBurning(); }));

    // A pass that the server hears only after the blast.
    hand(person(1));
    const auto passer = person(1), taker = person(2);
    party.Server().Do([] { Match().bombTime = 0.01f; });
    party.Client(1).Do([&] {
        taker->ReceiveBomb.Ask();
        passer->ReleaseBomb.Ask();
    });
    party.Run(0.15);
    party.Server().Do([] { Match().bombTime = 1000; });
    party.Run(1);
    EXPECT_TRUE(party.Server().Do([&] { return onServer(passer)->IsDie(); }));

    // A bot punches the lever.
    const bool clockwise = party.Server().Do([] { return Match().isSliderClockWiseDirection; });
    party.Server().Do([] { PunchTheLever(*FirstBot()); });
    party.Run(1.5);
    EXPECT_NE(party.Server().Do([] { return Match().isSliderClockWiseDirection; }), clockwise);
    EXPECT_EQ(party.Client(2).Do([] { return Match().isSliderClockWiseDirection; }),
              party.Server().Do([] { return Match().isSliderClockWiseDirection; }));

    party.Server().Do([] { Match().bombTime = 2; });
    party.RunUntilEndBoard();
    EXPECT_EQ(support::Party::Points(party.Client(1)), support::Party::Points(party.Server()));
    EXPECT_EQ(support::Party::Points(party.Client(2)), support::Party::Points(party.Server()));
}

}  // namespace
}  // namespace game::modes::pass_the_bomb
