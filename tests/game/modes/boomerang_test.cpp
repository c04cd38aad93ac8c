/*
 * Tests the boomerang game at three scales: the config text alone, single throws at pillars that a
 * test puts up, and whole matches with bots. The middle tests run a server and its clients side by
 * side; Do() runs a step as one device, and with latency between them time must pass before the
 * others agree. With a separate server, a phone reports the hits of its own throws. A hosting
 * phone judges them itself, so the same commands count in one setting and not in the other.
 */
#include "game/modes/score/boomerang/boomerang.h"

#include <gmock/gmock.h>

#include "game/data/config/remote_config_sdk.h"
#include "game/data/local/core_data.h"
#include "game/modes/score/boomerang/bumerang_bot_controller.h"
#include "game/modes/score/boomerang/bumerang_game_controller.h"
#include "game/modes/score/boomerang/bumerang_player_controller.h"
#include "game/modes/score/boomerang/bumerang_ui_controller.h"
#include "game/modes/score/boomerang/target_monster.h"
#include "game/room/session/vaded_network_manager.h"
#include "platform/ui/input.h"
#include "support/mode_test.h"
#include "support/test_device.h"

namespace game::modes::boomerang {
namespace {

using testing::Each;
using testing::ElementsAre;
using Thrower = BumerangPlayerController;
using support::Stage;

constexpr float kLaneZ = 2.5f;  // a near lane of the fair

// The text is taken or dropped as a whole: equal intervals such as 2 and 2 are kept, while a
// broken text, a minimum of 0 or a minimum of 3 over a maximum of 1 gives way to the built-in 1 to
// 3.
TEST(BoomerangConfig, ATextThatCannotBePlayedGivesWayToTheBuiltInOne) {
    const support::TestDevice device;
    const auto intervalsOf = [](const std::string& text) {
        RemoteConfigSDK::Data().bumerang_game_config = text;
        const BumerangGameConfig config = BumerangGameConfig::Load();
        return std::pair(config.minSpawnInterval, config.maxSpawnInterval);
    };
    EXPECT_EQ(intervalsOf(R"({"gameTime": 30, "minSpawnInterval": 2, "maxSpawnInterval": 2})"), std::pair(2.f, 2.f));
    for (const char* text : {"{", "[]", "{}", R"({"gameTime": 60, "minSpawnInterval": 0, "maxSpawnInterval": 3})",
                             R"({"gameTime": 60, "minSpawnInterval": 3, "maxSpawnInterval": 1})",
                             R"({"gameTime": 0, "minSpawnInterval": 1, "maxSpawnInterval": 3})"}) {
        EXPECT_EQ(intervalsOf(text), std::pair(1.f, 3.f)) << text;
    }
}

// Looks on the device whose Do() is running and expects a spawner there, so call it inside the
// server's Do().
TargetSpawner& Spawner() {
    return *FindComponent<TargetSpawner>();
}

Ref<TargetMonster> PillarOf(NetId id) {
    for (const auto& pillar : FindComponents<TargetMonster>(Search::All)) {
        if (pillar->GetNetId() == id) return pillar;
    }
    return nullptr;
}

// People at the fair with no pillars but those that a test puts up, standing still where it wants them.
class Boomerang : public support::ModeTest<Thrower> {
protected:
    explicit Boomerang(int people = 2, std::optional<int> bots = 0)
        : ModeTest({.clients = people,
                    .games = {"BumerangGame"},
                    .bots = bots,
                    .latency = 0.1,
                    .pilots = false,
                    .miniGames = {Definition()}}) {
        party.Run(0.2);  // the spawner has begun
        // Switching the spawner off stops new pillars and the loop clears those already up; the
        // half second after it lets their removal reach the clients over the 0.1 s latency.
        party.Server().Do([] {
            EXPECT_TRUE(Spawner().isPlaying);
            Spawner().isPlaying = false;
            for (const auto& pillar : FindComponents<TargetMonster>())
                NetworkServer::Instance().Destroy(pillar->Self());
        });
        party.Run(0.5);
    }

    // A pillar standing still in the line of that thrower's throws, and its id.
    NetId PutPillarBefore(const Thrower& thrower, int parts, int bomb = -1, float z = kLaneZ) {
        // Set up before Spawn(), so that the pillar goes out to the clients with its parts, bomb
        // and stillness in place. Hits start at part 2 and the last part is the bunny: of 5 parts,
        // 2 and 3 are balls and 4 is the bunny. A bomb index of -1 leaves the pillar without a
        // bomb.
        return party.Server().Do([&] {
            const Vec3 at{thrower.bumerang->Position().x, 0, z};
            auto& pillar = Instantiate(Spawner().pillarTemplate, {.position = at}).Require<TargetMonster>();
            pillar.numPart = parts;
            pillar.bombIndex = bomb;
            pillar.isMoving = false;
            NetworkServer::Instance().Spawn(pillar.Self());
            return pillar.GetNetId();
        });
    }
    NetId PutPillarBefore(int who, int parts, int bomb = -1) { return PutPillarBefore(OnServer(who), parts, bomb); }

    // What each device makes of that pillar: the index of its next part to hit, or -1 once it is gone.
    std::vector<int> NextPartEverywhere(NetId id) {
        // The answers stand in the order of Devices(): the server first, then the clients, and on
        // a host a single one.
        std::vector<int> answers;
        for (game::Device& device : party.Devices()) {
            answers.push_back(device.Do([&] {
                const auto pillar = PillarOf(id);
                return pillar ? pillar->hitPartIndex : -1;
            }));
        }
        return answers;
    }
    std::vector<int> ScoreEverywhere(int who) {
        return Everywhere(who, [](Thrower& thrower) { return thrower.visualScore.Get(); });
    }
    void Throw(int who) {
        Press(who, Key::Space);
        party.Run(2.4);  // out, back and caught
    }
};

// A ball on the way out and the ball that drops into its place on the way back, then the bunny.
TEST_F(Boomerang, BallsScoreOneAndTheBunnyThreeOnceOnEveryDevice) {
    const NetId id = PutPillarBefore(0, 5);
    party.Run(0.5);
    Throw(0);
    EXPECT_THAT(ScoreEverywhere(0), Each(2));
    EXPECT_THAT(NextPartEverywhere(id), Each(4));
    // The throw took 2.4 s and the thrower rests for 3.2 s, so this second is needed before the
    // next throw can leave.
    party.Run(1);
    Throw(0);
    EXPECT_THAT(ScoreEverywhere(0), Each(5));
    party.Run(1.5);
    EXPECT_THAT(NextPartEverywhere(id), Each(-1)) << "the bunny brought it down";
    EXPECT_THAT(ScoreEverywhere(1), Each(0));
}

TEST_F(Boomerang, ABombCostsAPointEvenBelowNoughtAndBringsThePillarDown) {
    // The bomb is part 2, the first to be hit, so the pillar falls while parts 3 to 5 are still on
    // it.
    const NetId id = PutPillarBefore(1, 6, 2);
    party.Run(0.5);
    Throw(1);
    party.Run(1.5);
    EXPECT_THAT(ScoreEverywhere(1), Each(-1));
    EXPECT_THAT(NextPartEverywhere(id), Each(-1));
}

TEST_F(Boomerang, OnlyTheThrowersPhoneFlashesWhatItsBoomerangHit) {
    PutPillarBefore(0, 5, 2);
    party.Run(0.5);
    const auto flashed = [&](int who) {
        return party.Client(who).Do([] {
            const ScoreEffectController& flashes =
                *BumerangGameController::Instance()->bumerangUIController->scoreEffController;
            return std::array{flashes.hitBallEffect->IsActive(), flashes.hitBombEffect->IsActive()};
        });
    };
    Press(0, Key::Space);
    ASSERT_TRUE(party.RunUntil([&] { return flashed(0)[1]; }, 2));
    EXPECT_FALSE(flashed(0)[0]);
    EXPECT_THAT(flashed(1), Each(false));
    party.Run(1.5);
    EXPECT_THAT(flashed(0), Each(false)) << "it went by itself";
}

// A hit is worth 1, 3 or -1; the other values must be dropped without barring the valid 3 that
// follows. Had all been taken, the score would be 32.
TEST_F(Boomerang, PointsThatNoHitGivesAreRefused) {
    Thrower& own = On(party.Client(0), 0);
    party.Client(0).Do([&] {
        for (const int point : {2, 0, 30, -3}) own.CmdGetPoint(point);
        own.CmdGetPoint(3);
    });
    party.Run(0.5);
    (void)party.TakeFaults();
    EXPECT_THAT(ScoreEverywhere(0), Each(3));
}

// Two commands have to fail for different reasons: the first is well formed but sent by client 1
// for the thrower of client 0, the second is for its own thrower with a direction of 7. Part 2
// staying next shows that neither got through.
TEST_F(Boomerang, AHitOfAnotherPersonsOrWithNoWayOfFlightIsNotTakenFromAPhone) {
    const NetId id = PutPillarBefore(0, 5);
    party.Run(0.5);
    party.Client(1).Do([&] {
        Thrower& other = On(party.Client(1), 0);
        other.CmdHitPillar(PillarOf(id)->Identity(), 1);
        On(party.Client(1), 1).CmdHitPillar(PillarOf(id)->Identity(), 7);
    });
    party.Run(0.5);
    (void)party.TakeFaults();
    EXPECT_EQ(party.Server().Do([&] { return PillarOf(id)->hitPartIndex; }), 2);
}

// Part 3 at the boomerang's height, while part 2, the one to hit, is below it: the boomerang passes and takes nothing,
// and once the pillar stands right both parts are there to hit.
TEST_F(Boomerang, APartBrushedAboveTheHitHeightCountsForNothingAndStaysToBeHit) {
    const NetId id = PutPillarBefore(0, 6);
    party.Run(0.5);
    const auto standAt = [&](float y) {
        for (game::Device& device : party.Devices()) {
            device.Do([&] {
                Object& pillar = PillarOf(id)->Self();
                pillar.SetPosition({pillar.Position().x, y, kLaneZ});
            });
        }
    };
    standAt(-1);
    Throw(0);
    EXPECT_THAT(ScoreEverywhere(0), Each(0));
    EXPECT_THAT(NextPartEverywhere(id), Each(2));
    standAt(0);
    party.Run(1);
    Throw(0);
    EXPECT_THAT(ScoreEverywhere(0), Each(2)) << "part 3 was hit on the way back";
}

// A phone that freezes while its boomerang is on the way sees it pass through each step of the way, not jump over.
TEST_F(Boomerang, ALongFrameInTheFlightDoesNotCarryTheBoomerangThroughAPillar) {
    // The overload for a thrower takes a z: at 0.5 the pillar stands where the boomerang passes
    // during the 0.3 s freeze, so one leap at the end of it would carry the boomerang past.
    PutPillarBefore(OnServer(0), 5, -1, 0.5f);
    party.Run(0.5);
    Press(0, Key::Space, 0.26);
    party.Client(0).Pause();
    party.Run(0.3);
    party.Client(0).Resume();
    party.Run(2.4);
    EXPECT_THAT(ScoreEverywhere(0), Each(2)) << "a ball on the way out, and one on the way back";
}

TEST_F(Boomerang, KeyAKnocksThePillarsOfItsOwnDeviceAndOnlyWithTheDebugFlag) {
    const NetId id = PutPillarBefore(1, 5);
    party.Run(0.5);
    Press(0, Key::A);
    EXPECT_THAT(NextPartEverywhere(id), Each(2));
    party.Client(0).Do([] { CoreData::Instance().globalData.isDebug = true; });
    Press(0, Key::A);
    // The flag is on for client 0 alone, so its copy moves from 2 to 3, while the server and
    // client 1 stay at 2. The pillar stands before thrower 1, which shows that the key needs no
    // aim.
    EXPECT_THAT(NextPartEverywhere(id), ElementsAre(2, 3, 2));
    EXPECT_THAT(ScoreEverywhere(0), Each(0)) << "nobody threw";
}

// One lane, whose pillars all enter at the side drawn for the first, until it is empty.
TEST_F(Boomerang, PillarsOfALaneWalkOneWayUntilItEmptiesAndThenItsSideIsDrawnAgain) {
    std::set<bool> sides;
    party.Server().Do([] {
        // With a single lane both pillars of a round must share it, and the fresh entry clears
        // what earlier pillars left in the lane's count.
        Spawner().NUM_LINE = 1;
        Spawner().lineStatusArray.assign(1, {});
    });
    // With an even draw, the same side twelve times running comes up once in 2048, so twelve
    // rounds are enough to expect both.
    for (int round = 0; round < 12; ++round) {
        party.Server().Do([&] {
            TargetSpawner& spawner = Spawner();
            TargetMonster& first = spawner.SpawnPillar();
            TargetMonster& second = spawner.SpawnPillar();
            EXPECT_EQ(first.isMoveRight.Get(), second.isMoveRight.Get());
            EXPECT_FLOAT_EQ(first.Position().z, spawner.spawnArea.y - spawner.spawnArea.height / 2);
            EXPECT_EQ(spawner.lineStatusArray[0].numPillarInLine, 2);
            sides.insert(first.isMoveRight);
            NetworkServer::Instance().Destroy(first.Self());
            NetworkServer::Instance().Destroy(second.Self());
        });
        // The lane is read a step after the two are destroyed, when their leaving has been
        // counted.
        party.Step();
        party.Server().Do([] {
            EXPECT_EQ(Spawner().lineStatusArray[0].lineStatus, LineStatus::EMPTY);
            EXPECT_EQ(Spawner().lineStatusArray[0].numPillarInLine, 0);
        });
    }
    EXPECT_THAT(sides, ElementsAre(false, true));
}

TEST_F(Boomerang, WithOneIntervalPillarsComeAtItFromTheSessionsFirstFrame) {
    party.Server().Do([] {
        TargetSpawner& spawner = Spawner();
        // With both at 0 the first pillar is due in the first frame, and equal limits then fix the
        // gap at 1.5 s. Pillars come at 0, 1.5, 3 and 4.5 s, and the run ends at 5.9 s, just
        // before the fifth at 6 s.
        spawner.currSpawnInterval = 0;
        spawner.timeCounter = 0;
        spawner.isPlaying = true;
        spawner.minSpawnInterval = spawner.maxSpawnInterval = 1.5f;
    });
    party.Run(5.9);
    EXPECT_EQ(party.Server().Do([] { return FindComponents<TargetMonster>().size(); }), 4);
}

// At a scene's unload the spawner may go before its pillars.
TEST_F(Boomerang, APillarThatOutlivesTheSpawnerGoesQuietly) {
    party.Server().Do([] {
        // SpawnPillar() counts the pillar in a lane of the spawner, so at its end the pillar has a
        // count to give back to a spawner that is already gone.
        TargetMonster& pillar = Spawner().SpawnPillar();
        Spawner().Self().Destroy();
        pillar.Self().Destroy();
    });
    party.Run(0.5);
}

// The tap on the field throws like the button, and neither throws while it rests.
TEST_F(Boomerang, ATapOnTheFieldThrowsButNotDuringTheRestNorAfterTheEnd) {
    Thrower& own = On(party.Client(0), 0);
    int throws = 0;
    party.Client(0).Do([&] { own.OnStartThrow.Subscribe(&own, [&] { ++throws; }); });
    const auto tap = [&] {
        party.Client(0).Do([] { Input::Instance().PressFinger(0, {540, 1000}); });
        party.Run(0.05);
        party.Client(0).Do([] { Input::Instance().LiftFinger(0, {540, 1000}); });
        party.Run(0.6);
    };
    tap();
    EXPECT_EQ(throws, 1);
    tap();
    Press(0, Key::Space, 0.6);
    EXPECT_EQ(throws, 1) << "it rests for 3.2 s";
    // With the 0.6 s after the first lift and the 0.65 s of the second tap, this makes at least
    // 3.75 s since the throw, past the 3.2 s of rest.
    party.Run(2.5);
    tap();
    EXPECT_EQ(throws, 2);
    EXPECT_TRUE(party.Client(0).Do([&] { return own.bumerang->isMoving; })) << "the catch came after the flight";

    party.Server().Do([] { GlobalGameManager::EndGame(); });
    // Four seconds also cover the rest after the last throw, so it must be the end of the game
    // that refuses this tap.
    party.Run(4);
    tap();
    EXPECT_EQ(throws, 2);
}

// A phone that hosts judges everybody's hits itself, and replays none of them to itself.
class BoomerangOnAHost : public Boomerang {
protected:
    // No clients and no fixed number of bots: the one device is server and player at once, with
    // participant 0 as its own thrower.
    BoomerangOnAHost() : Boomerang(0, std::nullopt) {}

    Ref<Thrower> ABot() {
        return party.Server().Do([] {
            for (const auto& thrower : GlobalGameManager::RoomController()->Participants<Thrower>()) {
                if (thrower->IsBot()) return thrower;
            }
            return Ref<Thrower>();
        });
    }
};

TEST_F(BoomerangOnAHost, ItsOwnAndABotsHitsCountOnce) {
    Thrower& own = OnServer(0);
    const Ref<Thrower> bot = ABot();
    ASSERT_TRUE(bot);
    const NetId mine = PutPillarBefore(own, 5);
    const NetId its = PutPillarBefore(*bot, 5);
    party.Run(0.5);
    party.Server().Do([&] {
        own.ClientPlayThrowAnimation();
        bot->BotThrowBumerang();
    });
    party.Run(2.4);
    EXPECT_EQ(party.Server().Do([&] { return std::pair(own.visualScore.Get(), bot->visualScore.Get()); }),
              std::pair(2, 2));
    EXPECT_THAT(NextPartEverywhere(mine), ElementsAre(4));
    EXPECT_THAT(NextPartEverywhere(its), ElementsAre(4));
}

// What the owner of a participant tells a host, its points and its hits, the host has already counted itself from its
// own copy of the flight. Its own client speaks to it as a guest would.
TEST_F(BoomerangOnAHost, TakesNoPointOrHitFromAnOwnersCommands) {
    Thrower& own = OnServer(0);
    const NetId id = PutPillarBefore(own, 5);
    party.Run(0.5);
    party.Server().Do([&] {
        // The point of 1 and the direction 1 are well formed, so they are turned down for reaching
        // a host, not for their values.
        own.CmdGetPoint(1);
        own.CmdHitPillar(PillarOf(id)->Identity(), 1);
    });
    party.Run(0.5);
    EXPECT_EQ(party.Server().Do([&] { return std::pair(own.visualScore.Get(), PillarOf(id)->hitPartIndex); }),
              std::pair(0, 2));
}

// One pillar shown to a bot and whether it throws, read twice: within the same step, and 0.6 s
// later. A bot that throws at once is still waiting for its boomerang at the second reading, so
// throwsLater is true for it as well; throwsLater alone means a delayed throw.
struct Sighting {
    const char* what;
    std::function<BumerangBotAI&(Object&)> level;
    float z = kLaneZ;
    int bomb = -1;
    bool throwsAtOnce = false;
    bool throwsLater = false;
    GameEnum scene = GameEnum::BumerangGame;
    float standsAt = -6;  // the thrower's z: at +z it faces -z, and its far side is -z
};

TEST_F(BoomerangOnAHost, EachLevelThrowsAtWhatItSeesAsItsTuningSays) {
    const auto easy = [](float correct) {
        return [correct](Object& bot) -> BumerangBotAI& {
            auto& ai = bot.Add<EasyBumreangAI>();
            ai.percentThrowCorrect = correct;
            // Equal ends fix the delay at 0.5 s, which falls between the two readings.
            ai.rangeDelayThrow = {0.5f, 0.5f};
            return ai;
        };
    };
    const auto smart = []<class AI>(std::type_identity<AI>, float avoids) {
        return [avoids](Object& bot) -> BumerangBotAI& {
            auto& ai = bot.Add<AI>();
            ai.percentSmartVoidBomb = avoids;
            return ai;
        };
    };
    const auto normal = [&](float avoids) { return smart(std::type_identity<NormalBumerangAI>(), avoids); };
    const auto hard = [&](float avoids) { return smart(std::type_identity<HardBumerangAI>(), avoids); };
    // A normal bot holds back for a bomb at part 2, the next to be hit, and not for one at part 3.
    // The hard bot also holds back from far pillars: at z 6 but not 5.9 in the first scene, at 2.3
    // but not 2.2 on the beach. From the other side, at +8, the direction turns round: 3.6 is near
    // and -2.3 is far. With the tuning at 0 both throw all the same.
    const Sighting sightings[] = {
        {"an easy bot that never misses its moment", easy(1), kLaneZ, -1, true, true},
        {"an easy bot that always dawdles", easy(0), kLaneZ, -1, false, true},
        {"a normal bot before a bomb", normal(1), kLaneZ, 2, false, false},
        {"a normal bot before a bomb higher up", normal(1), kLaneZ, 3, true, true},
        {"a careless normal bot before a bomb", normal(0), kLaneZ, 2, true, true},
        {"a hard bot before a far pillar", hard(1), 6, -1, false, false},
        {"a hard bot before a near one", hard(1), 5.9f, -1, true, true},
        {"a careless hard bot before a far one", hard(0), 9, 2, true, true},
        {"a hard bot on the beach before a far pillar", hard(1), 2.3f, -1, false, false, GameEnum::BumerangGame_Old},
        {"a hard bot on the beach before a near one", hard(1), 2.2f, -1, true, true, GameEnum::BumerangGame_Old},
        {"a hard bot across the beach before its own near lane", hard(1), 3.6f, -1, true, true,
         GameEnum::BumerangGame_Old, 8},
        {"a hard bot across the beach before its far lane", hard(1), -2.3f, -1, false, false,
         GameEnum::BumerangGame_Old, 8},
    };
    const Ref<Thrower> bot = ABot();
    ASSERT_TRUE(bot);
    for (const Sighting& sighting : sightings) {
        SCOPED_TRACE(sighting.what);
        const bool thrown = party.Server().Do([&] {
            BumerangGameController::Instance()->gameName = sighting.scene;
            bot->Self().SetPosition(Vec3(bot->Position().x, 0, sighting.standsAt));
            bot->bumerangBotController->botAI = sighting.level(bot->Self());
            auto& pillar =
                Instantiate(Spawner().pillarTemplate, {.position = Vec3(40, 0, sighting.z)}).Require<TargetMonster>();
            pillar.bombIndex = sighting.bomb;
            bot->bumerangBotController->OnDetectTarget(pillar);
            pillar.Self().Destroy();
            return bot->isThrowing;
        });
        EXPECT_EQ(thrown, sighting.throwsAtOnce);
        party.Run(0.6);
        EXPECT_EQ(party.Server().Do([&] { return bot->isThrowing; }), sighting.throwsLater);
        // The boomerang has to be back before the next case, since a bot with it still out would
        // not throw.
        party.Run(3);
        ASSERT_FALSE(party.Server().Do([&] { return bot->isThrowing; })) << "it caught its boomerang";
    }
}

TEST_F(BoomerangOnAHost, ABotThrowsOnlyInPlayAndNotWhileItsBoomerangIsOut) {
    const Ref<Thrower> bot = ABot();
    ASSERT_TRUE(bot);
    int throws = 0;
    party.Server().Do([&] {
        bot->OnStartThrow.Subscribe(bot.Get(), [&] { ++throws; });
        auto& ai = bot->Self().Add<EasyBumreangAI>();
        // At 1 the bot throws at each sight it may act on, so a sight without a throw was refused
        // by the rules under test.
        ai.percentThrowCorrect = 1;
        bot->bumerangBotController->botAI = ai;
    });
    const auto sight = [&] {
        party.Server().Do([&] {
            auto& pillar =
                Instantiate(Spawner().pillarTemplate, {.position = Vec3(40, 0, kLaneZ)}).Require<TargetMonster>();
            bot->bumerangBotController->OnDetectTarget(pillar);
            pillar.Self().Destroy();
        });
        party.Run(0.5);
    };
    sight();
    sight();
    EXPECT_EQ(throws, 1);
    party.Run(2.5);
    sight();
    EXPECT_EQ(throws, 2);
    party.Run(2.5);
    party.Server().Do([] { GlobalGameManager::EndGame(); });
    // Together with the 2.5 s above and the 0.5 s in sight(), 4.5 s have passed since the last
    // throw, so the boomerang is back and the end of the game is what stops the bot.
    party.Run(1.5);
    sight();
    EXPECT_EQ(throws, 2);
}

// A stack that walks toward a bot's line in the third lane: the hard bot's wider strip sees it soon enough to meet
// it, the normal bot's narrow one too late.
TEST_F(BoomerangOnAHost, AHardBotLeadsAStackInTheThirdLaneWhereANormalOneThrowsTooLate) {
    struct Throw {
        float ahead = 0;  // how far the stack still had to walk to the line when the boomerang left
        int points = 0;
    };
    const auto watch = [&](BotLevel level) {
        const Ref<Thrower> bot = ABot();
        party.Server().Do([&] {
            for (const auto& thrower : GlobalGameManager::RoomController()->Participants<Thrower>()) {
                if (thrower->IsBot()) thrower->botController->botAI = nullptr;
            }
            BumerangBotController& brain = *bot->bumerangBotController;
            // The level is changed between the end and the start of the bot's game, so that it
            // begins anew with the chosen AI.
            brain.OnBotCompletedGame();
            brain.botAI = level == BotLevel::HARD ? brain._hardAI : brain._normalAI;
            brain.OnBotStartGame();
        });
        // Shared, because the handler stays subscribed after this call returns and fires again in
        // the second watch. By then its own pillar is gone, so it writes nothing.
        auto throwAt = std::make_shared<std::optional<float>>();
        const float line = party.Server().Do([&] { return bot->bumerang->Position().x; });
        const NetId id = party.Server().Do([&] {
            // Starts 4 short of the throwing line and walks toward it at 2.2 a second, so it
            // crosses the line after about 1.8 s.
            auto& pillar =
                Instantiate(Spawner().pillarTemplate, {.position = Vec3(line - 4, 0, 4.5f)}).Require<TargetMonster>();
            pillar.numPart = 5;
            pillar.moveSpeed = 2.2f;
            pillar.isMoveRight = true;
            pillar.isMoving = true;
            NetworkServer::Instance().Spawn(pillar.Self());
            const NetId spawned = pillar.GetNetId();
            bot->OnStartThrow.Subscribe(bot.Get(), [throwAt, line, spawned] {
                if (const auto walking = PillarOf(spawned); walking && !*throwAt)
                    *throwAt = line - walking->Position().x;
            });
            return spawned;
        });
        party.Run(4.5);
        const int points = party.Server().Do([&] {
            if (const auto pillar = PillarOf(id)) NetworkServer::Instance().Destroy(pillar->Self());
            return bot->visualScore.Get();
        });
        EXPECT_TRUE(*throwAt) << "it never threw";
        return Throw{throwAt->value_or(0), points};
    };
    const Throw normal = watch(BotLevel::NORMAL);
    const Throw hard = watch(BotLevel::HARD);
    EXPECT_GT(hard.ahead, normal.ahead + 0.4f);
    EXPECT_EQ(normal.points, 0);
    // The score runs on from the first watch, so the hard bot's own points are the difference.
    EXPECT_EQ(hard.points - normal.points, 1);
}

// Each level's mean points over whole matches on a phone that hosts, its bots seated by turns from a mixed field.
std::map<BotLevel, double> MeanPointsOfEachLevel(int matches) {
    constexpr std::array kField{BotLevel::EASY, BotLevel::NORMAL, BotLevel::HARD};
    std::map<BotLevel, double> points, bots;
    // The seed also shifts the seating: seat 0 is normal with seed 1, hard with seed 2 and easy
    // with seed 3, so no level keeps one seat.
    for (int seed = 1; seed <= matches; ++seed) {
        support::Party party{{.games = {"BumerangGame"}, .seed = static_cast<std::uint64_t>(seed)}};
        party.RunUntilStage(Stage::Loading);
        party.Server().Do([&] {
            auto& seats = VadedNetworkManager::Instance()->BotDatas;
            for (std::size_t seat = 0; seat < seats.size(); ++seat)
                seats[seat]._botLevel = kField[(seat + seed) % kField.size()];
        });
        party.RunUntilStage(Stage::Board);
        party.Server().Do([&] {
            for (const Ref<Thrower>& thrower : FindComponents<Thrower>(Search::All)) {
                if (!thrower->IsBot()) continue;
                const BotLevel level = thrower->botController->botAI->level;
                points[level] += thrower->visualScore;
                ++bots[level];
            }
        });
    }
    // A level enters both maps together, so the divisor is at least 1.
    for (auto& [level, total] : points) total /= bots[level];
    return points;
}

TEST(BoomerangBots, AnEasyBotThatDawdlesScoresWellBelowTheOthers) {
    const auto points = MeanPointsOfEachLevel(8);
    // A level that never played is missing from the map, and at() below would throw.
    ASSERT_EQ(points.size(), 3u);
    // A mean of 10 for easy asks for more than 14 from each of the others; normal and hard are not
    // compared with each other.
    EXPECT_LT(points.at(BotLevel::EASY) * 1.4, points.at(BotLevel::NORMAL));
    EXPECT_LT(points.at(BotLevel::EASY) * 1.4, points.at(BotLevel::HARD));
}

}  // namespace
}  // namespace game::modes::boomerang
