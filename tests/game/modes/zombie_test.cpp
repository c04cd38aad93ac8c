/*
 * Plays the zombie mode over a simulated network of one server and several clients, and tests its
 * camera, cooldown button, configuration and escape geometry by themselves. The match tests act
 * inside Do on the device they mean, let time pass with Run or RunUntil so that messages arrive,
 * and then compare the copies that the devices hold. Most of them use the Zombie fixture, which
 * empties the field so that a test decides where a zombie rises. Participants are numbered from 0,
 * and client n controls participant n.
 */
#include "game/modes/chase/zombie/zombie.h"

#include <gmock/gmock.h>

#include "game/data/config/remote_config_sdk.h"
#include "game/modes/chase/zombie/bots/quater_area.h"
#include "game/modes/chase/zombie/bots/zombie_bot_controller.h"
#include "game/modes/chase/zombie/zombie_camera_follow.h"
#include "game/modes/chase/zombie/zombie_controller.h"
#include "game/modes/chase/zombie/zombie_game_controller.h"
#include "game/modes/chase/zombie/zombie_player_controller.h"
#include "game/modes/chase/zombie/zombie_room_controller.h"
#include "game/modes/chase/zombie/zombie_spawner.h"
#include "game/modes/chase/zombie/zombie_ui_controller.h"
#include "game/modes/shared/edge_bound.h"
#include "support/mode_test.h"
#include "support/test_device.h"

namespace game::modes::zombie {
namespace {

using support::Stage;
using testing::Each;
using testing::ElementsAre;
using Survivor = ZombiePlayerController;

// This and Spawner() are called inside party.Server().Do, so they reach the server's match; both
// need the zombie game to be loaded.
ZombieGameController& Match() {
    return *GlobalGameManager::GetGameController<ZombieGameController>();
}

ZombieSpawner& Spawner() {
    return *Match().zombieSpawner;
}

// People on an empty field: the test raises each zombie where it wants one.
class Zombie : public support::ModeTest<Survivor> {
protected:
    static constexpr int kPeople = 3;

    explicit Zombie(int people = kPeople, double latency = 0.1, int bots = 0)
        : ModeTest({.clients = people,
                    .games = {"Zombie"},
                    .bots = bots,
                    .latency = latency,
                    .pilots = false,
                    .miniGames = {Definition()}}) {
        party.Server().Do([] {
            // Spawning stops first, so that no newcomer replaces the zombies removed next. The
            // list is cleared after the loop because it still refers to the destroyed objects.
            Spawner().isSpawning = false;
            for (const auto& zombie : Spawner().listZombie) NetworkServer::Instance().Destroy(zombie->Self());
            Spawner().listZombie.clear();
        });
        party.Step(3);
    }

    void RaiseZombieAt(Vec3 position) {
        party.Server().Do([&] {
            Object& zombie = NetworkServer::Instance().Spawn(Spawner().zombieTemplate, {.position = position});
            // Does by hand what a zombie needs to take part: the configured speed, and a place in
            // the spawner's list, where the tests look it up.
            zombie.Require<ZombieController>().SetMoveSpeed(Match().zombieGameConfig.zombieSpeed);
            Spawner().listZombie.push_back(zombie.Require<ZombieController>());
        });
    }
    // Tells whether the server accepted the catch; a tree or a blinking survivor makes it false.
    bool CatchOnServer(int who) {
        return party.Server().Do([&] { return OnServer(who).ServerDie(); });
    }
    void ExpectZombie(int who, bool zombie) {
        // Holds the copies on the different devices to the same answer, so a change that stayed on
        // one of them fails.
        EXPECT_THAT(Everywhere(who, &Survivor::IsZombie), Each(zombie)) << "participant " << who;
    }
    void PressTree(int who) { Press(who, Key::Space, 0.3); }
    double TimeDie(int who) {
        return party.Server().Do([&] { return OnServer(who).TimeDie(); });
    }
};

// A map 26 by 40, and a camera kept between x -9 and 9 and z -30 and 6, 17 above whoever it follows.
TEST(ZombieCamera, StaysInsideTheMapAndTakesOnlyTheHeightOfItsOffset) {
    support::TestDevice device;
    auto& camera = CreateObject("Camera").Add<ZombieCameraFollow>();
    camera.camPosOffset = {4, 17, -12};
    camera.minX = -9, camera.maxX = 9, camera.minZ = -30, camera.maxZ = 6;
    camera.mapSizeX = 26, camera.mapSizeZ = 40;
    // Fast enough for the camera to arrive within the single step taken for each case.
    camera.followSpeed = 10000;
    Object& survivor = CreateObject("Survivor");
    camera.target = survivor;
    struct Case {
        Vec3 survivor, camera;
    };
    // The survivor's place on the map is scaled to the camera's range. Along x, -13 to 13 becomes
    // -9 to 9, so -6.5 gives -4.5; along z, -20 to 20 becomes -30 to 6, so 10 gives -30 + 36 * 30
    // / 40 = -3. Places off the map stop at the limits. The height is the survivor's plus 17, and
    // the offset's 4 along x never shows.
    for (const auto& [at, expected] : {Case{{0, 0, 0}, {0, 17, -12}}, Case{{13, 0, 20}, {9, 17, 6}},
                                       Case{{-40, 1, -90}, {-9, 18, -30}}, Case{{-6.5f, 0, 10}, {-4.5f, 17, -3}}}) {
        survivor.SetPosition(at);
        device.Step();
        EXPECT_NEAR(glm::distance(camera.Position(), expected), 0, 1e-4f)
            << "from " << at.x << ", " << at.y << ", " << at.z;
    }
}

TEST_F(Zombie, ARisenZombieCatchesWhoeverItTouchesAndTheCaughtTurnEverywhere) {
    const Vec3 at = party.Server().Do([&] { return OnServer(1).Position(); });
    // It rises right where participant 1 stands, so touch alone is not enough: half a second later
    // it is still climbing out and nobody is caught.
    RaiseZombieAt(at);
    party.Run(0.5);
    ExpectZombie(1, false);  // it is still climbing out
    // Waits for the caught player's own device to learn of it, then gives the others half a
    // second, well above the latency of 0.1.
    ASSERT_TRUE(
        party.RunUntil([&] { return party.Client(1).Do([&] { return On(party.Client(1), 1).IsZombie(); }); }, 5));
    party.Run(0.5);
    ExpectZombie(1, true);
    ExpectZombie(0, false);
    EXPECT_THAT(Everywhere(1, [](Survivor& s) { return s.Self().tag; }), Each(std::string("Zombie")));
}

TEST_F(Zombie, TheLastOneStandingOutlastsTheEndByFiveSecondsAndRanksFirst) {
    ASSERT_TRUE(CatchOnServer(1));
    party.Run(2);
    // Read just before the catch that leaves one survivor, and so ends the match; the tolerance of
    // 0.2 covers the gap.
    const double endAt = party.Server().Do([] { return NetworkTime::Now(); });
    ASSERT_TRUE(CatchOnServer(0));
    EXPECT_NEAR(TimeDie(2), endAt + ZombieRoomController::kSurvivorBonus, 0.2);
    // The order is by time of death, latest first: 2 has the end plus the bonus, 0 fell at the
    // end, and 1 fell two seconds earlier.
    EXPECT_THAT(Ranking(), ElementsAre(2, 0, 1));
}

TEST_F(Zombie, ADepartureThatEndsTheMatchStillRanksTheOneWhoStayedFirst) {
    ASSERT_TRUE(CatchOnServer(0));
    party.Run(1);
    // Participant 0 is caught and 1 leaves, so 2 is the last one standing without a second catch.
    party.Client(1).Kill();
    party.RunUntilStage(Stage::Board);
    EXPECT_GT(TimeDie(2), TimeDie(0));
    const auto order = Ranking();
    ASSERT_FALSE(order.empty());
    // Just the first place is checked, so the test does not depend on how someone who left is
    // listed.
    EXPECT_EQ(order.front(), 2);
}

// A bot that stands still, beside one person.
class ZombieAndBot : public Zombie {
protected:
    // One person, no latency and one bot, which manual control keeps from walking off.
    ZombieAndBot() : Zombie(1, 0, 1) {
        party.Server().Do([] { Bot().ManualControl = true; });
    }
    static ZombieBotController& Bot() {
        for (const auto& participant : GlobalGameManager::RoomController()->Participants<Survivor>()) {
            if (participant->IsBot()) return *participant->Bot();
        }
        // Reached when no participant is a bot, so a badly set up match fails here with a clear
        // message.
        throw std::logic_error("no bot");
    }
};

TEST_F(ZombieAndBot, ItCatchesWithItsBodyAndNotWithWhatItOrTheBotSenses) {
    // The person is moved well away, so that the bot is the nearer prey.
    Place(0, {-9, 0, 16});
    const Vec3 at = party.Server().Do([] { return Bot().Position(); });
    // Near enough to be noticed but 3.5 away, so the bodies do not touch yet.
    RaiseZombieAt(at + Vec3(3.5f, 0, 0));
    ASSERT_TRUE(
        party.RunUntil([&] { return party.Server().Do([] { return Spawner().listZombie.front()->IsAwake(); }); }, 5));
    // A few frames with the zombie awake: if sensing alone counted as a catch, the bot would be
    // caught by now.
    party.Step(3);
    EXPECT_FALSE(party.Server().Do([] { return Bot().Self().Require<Survivor>().IsZombie(); }));
    ASSERT_TRUE(party.RunUntil(
        [&] { return party.Server().Do([] { return Bot().Self().Require<Survivor>().IsZombie(); }); }, 4))
        << "it was chased down";
}

// A bot that may hide again, but is still blinking, stays as it is: nobody else sees a tree that is not there.
TEST_F(ZombieAndBot, ABotThatCannotBecomeATreeDoesNotBelieveItIsOne) {
    // All four calls run in one go with no time between them, so the blink that follows EndTree is
    // still on when the second attempt comes. That attempt has to leave both the bot's state and
    // the survivor unchanged.
    party.Server().Do([] {
        Bot().BotTransformTree();
        Bot().Self().Require<Survivor>().EndTree();
        Bot().Self().Require<Survivor>().SetCanTransformTree();
        Bot().BotTransformTree();
    });
    EXPECT_EQ(party.Server().Do([] { return Bot().State(); }), ZombieBotState::IDLE);
    EXPECT_FALSE(party.Server().Do([] { return Bot().Self().Require<Survivor>().IsTree(); }));
}

TEST_F(Zombie, AZombieWhosePreyLeavesGoesBackToRoaming) {
    Place(1, {8, 0, -14});
    party.Run(0.5);
    // The zombie rises 4.5 from its prey (-9.5 against -14), and the test waits until it is
    // chasing, so that the departure interrupts a real chase.
    RaiseZombieAt({8, 0, -9.5f});
    ASSERT_TRUE(party.RunUntil(
        [&] { return party.Server().Do([] { return Spawner().listZombie.front()->State() == ZombieState::CHASING; }); },
        5));
    party.Client(1).Kill();
    party.Run(2);
    EXPECT_EQ(party.Server().Do([] { return Spawner().listZombie.front()->State(); }), ZombieState::PAETRON);
}

// Only the server judges a catch, and only for a zombie's device.
TEST_F(Zombie, OnlyAZombiesPhoneMayReportACatch) {
    // Client 1 reports participant 2 as caught while nobody is a zombie; the server refuses and
    // logs it once.
    party.Client(1).Do([&] { On(party.Client(1), 2).CmdDie(); });
    party.Run(0.5);
    ExpectZombie(2, false);
    EXPECT_EQ(party.Server().Logged("has no zombie"), 1);

    ASSERT_TRUE(CatchOnServer(1));
    party.Run(0.5);
    // Now participant 1 is a zombie and the same report counts. It is sent twice, and the count
    // below shows that the repeat changes nothing: of three people, 1 and 2 are finished and one
    // is left.
    party.Client(1).Do([&] { On(party.Client(1), 2).CmdDie(); });
    party.Client(1).Do([&] { On(party.Client(1), 2).CmdDie(); });
    party.Run(0.5);
    ExpectZombie(2, true);
    EXPECT_EQ(party.Server().Do([] { return GlobalGameManager::RoomController()->GetNumPlayerNotFinished(); }), 1);
}

TEST_F(Zombie, APushIsHeardOnlyWhenItIsFiniteAndGoesNoFurtherThanOneBump) {
    struct Case {
        Vec3 direction;
        float speed;
        int heard;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Refused are a direction or a speed that is not a number, a direction of zero and a negative
    // speed. The speed of 1000 is heard, but must still move the player by less than 1.
    const std::vector<Case> cases{
        {{1, 0, 0}, 1000, 1}, {{nan, 0, 0}, 1, 0}, {{1, 0, 0}, nan, 0}, {{0, 0, 0}, 1, 0}, {{1, 0, 0}, -1, 0}};
    int heard = 0;
    for (const Case& push : cases) {
        const Vec3 before = party.Client(0).Do([&] { return On(party.Client(0), 0).Position(); });
        party.Client(1).Do([&] { On(party.Client(1), 0).CmdGetPush(push.direction, push.speed); });
        party.Run(0.5);
        // The log is never cleared, so the expected count is a running total: it stays at 1 after
        // the first case.
        heard += push.heard;
        EXPECT_EQ(party.Client(0).Logged("Get push"), heard) << push.speed;
        const Vec3 after = party.Client(0).Do([&] { return On(party.Client(0), 0).Position(); });
        EXPECT_LT(glm::distance(Flat(before), Flat(after)), 1.f);
    }
}

TEST_F(Zombie, ATreeCannotBeCaughtAndNeitherCanItsBlinkAfterward) {
    PressTree(0);
    EXPECT_THAT(Everywhere(0, &Survivor::IsTree), Each(true));
    // A catch is refused twice over: first because the player is a tree, then because it blinks
    // after changing back. Three seconds later the same call succeeds.
    EXPECT_FALSE(CatchOnServer(0));
    ASSERT_TRUE(party.RunUntil([&] { return !party.Server().Do([&] { return OnServer(0).IsTree(); }); }, 9));
    party.Run(0.3);
    EXPECT_THAT(Everywhere(0, &Survivor::IsTree), Each(false));
    EXPECT_FALSE(CatchOnServer(0)) << "it blinks";
    party.Run(3);
    EXPECT_TRUE(CatchOnServer(0));
}

// A paused phone sends nothing, and its tree must not outlast the others'.
TEST_F(Zombie, ATreeOnAPausedPhoneEndsOnTimeEverywhere) {
    PressTree(0);
    party.Run(2);
    // From here the phone can neither end its tree nor report it, so the server has to keep the
    // time itself.
    party.Client(0).Pause();
    const double started = party.Now();
    ASSERT_TRUE(party.RunUntil([&] { return !party.Server().Do([&] { return OnServer(0).IsTree(); }); }, 10));
    EXPECT_LT(party.Now() - started, 7.5);
    party.Client(0).Resume();
    // The resumed phone gets a moment to catch up before its copy is compared with the others.
    party.Run(0.5);
    EXPECT_THAT(Everywhere(0, &Survivor::IsTree), Each(false));
}

TEST_F(Zombie, TheTreeButtonRestsForItsWholeCooldownAfterTheTreeEnds) {
    PressTree(0);
    ASSERT_TRUE(
        party.RunUntil([&] { return !party.Client(0).Do([&] { return On(party.Client(0), 0).IsTree(); }); }, 9));
    const auto fill = [&] {
        return party.Client(0).Do([] { return ZombieUIController::Instance()->btnTransformToTree->Fill(); });
    };
    // The fill is the share of the cooldown still to come, so it starts near 1 when the tree ends,
    // not when the button was pressed. Half of it left after five seconds means a cooldown of
    // about ten.
    EXPECT_GT(fill(), 0.95f) << "it came back resting";
    party.Run(5);
    EXPECT_NEAR(fill(), 0.5f, 0.05f);
    // A press halfway through has to do nothing, and must not start the cooldown again: after 5 +
    // 5.2 seconds, just past ten, the button works.
    PressTree(0);
    EXPECT_FALSE(party.Client(0).Do([&] { return On(party.Client(0), 0).IsTree(); }));
    party.Run(5.2);
    PressTree(0);
    EXPECT_THAT(Everywhere(0, &Survivor::IsTree), Each(true));
}

// Nobody runs and nobody hides, and still the zombies roam until they have found all but one.
TEST(ZombieMatch, SixWhoStandStillAreFoundAndTheMatchEnds) {
    // Built without the fixture, because this match needs the spawner that the fixture switches
    // off.
    support::Party party{
        {.clients = 6, .games = {"Zombie"}, .bots = 0, .latency = 0.1, .pilots = false, .miniGames = {Definition()}}};
    party.RunUntilPlaying();
    party.RunUntilStage(Stage::Board, 400);
    // One survivor or none: either leaves nothing more to hunt.
    EXPECT_LE(party.Server().Do([] { return GlobalGameManager::RoomController()->GetNumPlayerNotFinished(); }), 1);
}

TEST(CooldownButtons, FillFromFullToEmptyAndNoCooldownIsEmpty) {
    struct Case {
        float cooldown;
        float left;
        float fill;
    };
    // The fill is the time left over the cooldown, 5 of 10 giving 0.5. A cooldown of 0 would
    // divide zero by zero, and has to give 0 instead.
    for (const Case& button : {Case{10, 10, 1}, Case{10, 5, 0.5f}, Case{10, 0, 0}, Case{0, 0, 0}}) {
        CooldownButton cooldown;
        cooldown.SetCooldown(button.cooldown);
        cooldown.currTime = button.left;
        EXPECT_FLOAT_EQ(cooldown.Fill(), button.fill) << button.cooldown << " " << button.left;
        EXPECT_EQ(cooldown.CanClick(), button.left == 0);
    }
}

TEST(ZombieConfig, WhatCannotBePlayedIsAFault) {
    const ZombieGameConfig defaults{7, 10, 3, 10, 7, 7, 15};
    EXPECT_EQ(ZombieGameConfig::FaultOf(defaults), std::nullopt);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each entry spoils one field. NaN matters because it compares false with everything, so a
    // plain test for values below zero would let it through; infinity passes such a test too.
    const std::vector<std::function<void(ZombieGameConfig&)>> faults{
        [](auto& c) { c.timeTransformTree = -1; }, [&](auto& c) { c.spawnZombieInterval = nan; },
        [](auto& c) { c.zombieSpeed = 0; },        [](auto& c) { c.playerSpeed = -2; },
        [](auto& c) { c.maxZombie = -1; },         [](auto& c) { c.timeImmortal = INFINITY; }};
    for (const auto& spoil : faults) {
        // A fresh copy each time, so that one fault cannot hide behind the one before it.
        ZombieGameConfig config = defaults;
        spoil(config);
        EXPECT_NE(ZombieGameConfig::FaultOf(config), std::nullopt);
    }
}

TEST(EscapeGeometry, EdgesTurnAwayAndSectorsHoldWhatLiesBetweenTheirSides) {
    // Along the left edge, whatever the chaser's side, it heads out into the field.
    const EdgeBound left{kForward};
    // The diagonal (half, 0, half) has length 1, as 0.5 + 0.5 = 1, so the directions compared are
    // all unit vectors.
    const float half = std::sqrt(0.5f);
    for (const auto& [threat, way] :
         std::vector<std::pair<Vec3, Vec3>>{{kForward, kRight}, {-kForward, kRight}, {kRight, Vec3(half, 0, half)}}) {
        EXPECT_NEAR(glm::distance(left.CalculateDirectionForBot(threat), way), 0, 1e-4f) << threat.x << threat.z;
    }

    const QuaterArea quarter{kForward, kRight, Vec3(0)};
    EXPECT_FLOAT_EQ(quarter.angle, 90);
    // The first point lies midway between the sides. The other two lie 45 degrees beyond one side
    // each, the second past forward and the third past right.
    EXPECT_TRUE(quarter.IsPointInsideArea({1, 0, 1}));
    EXPECT_FALSE(quarter.IsPointInsideArea({-1, 0, 1}));
    EXPECT_FALSE(quarter.IsPointInsideArea({1, 0, -1}));
}

}  // namespace
}  // namespace game::modes::zombie
