/*
 * Checks the kick-the-bomb mode in three layers: static helpers called with plain numbers, the
 * death haze on a single device, and matches played by a simulated party of a server and phones.
 * The party tests share one rhythm: place the kickers, let the network settle, drop a bomb with a
 * known fuse, advance time, then compare what the devices report. Code passed to Do runs on the
 * chosen device, so the same lookup gives that device's own view. The closing test plays whole
 * matches to compare the bot levels by their results.
 */
#include "game/modes/bomb/kick_the_bomb/kick_the_bomb.h"

#include <gmock/gmock.h>

#include "game/core/score/game_score_manager.h"
#include "game/modes/bomb/kick_the_bomb/bomb_controller.h"
#include "game/modes/bomb/kick_the_bomb/bots.h"
#include "game/modes/bomb/kick_the_bomb/kick_bomb_player_controller.h"
#include "game/modes/bomb/kick_the_bomb/kick_bomb_presentation.h"
#include "game/modes/bomb/kick_the_bomb/kick_bomb_rules.h"
#include "game/room/session/vaded_network_manager.h"
#include "platform/net/replication/network_identity.h"
#include "platform/net/session/network_client.h"
#include "platform/net/session/network_server.h"
#include "platform/ui/canvas.h"
#include "support/mode_test.h"
#include "support/test_device.h"

namespace game::modes::kick_the_bomb {
namespace {

using support::Stage;
using testing::Each;
using testing::ElementsAre;
using Kicker = KickBombGamePlayerController;

TEST(KickBombLevels, ABandIsOpenBelowAndClosedAboveAndOutsideThemAllIsTheTopLevel) {
    const KickBombLevelConfig config{.levelMilestones = {0, 20, 45, 75}, .numBombInLevels = {{1, 1}, {2, 2}}};
    // Three bands come from four milestones: (0, 20] is level 1, (20, 45] level 2 and (45, 75]
    // level 3. So 20 still gives 1 while 20.01 gives 2. Zero is not inside the first band, so it
    // falls through to the top level just as -1 and 200 do.
    const std::pair<float, int> cases[] = {{-1, 3}, {0, 3},  {0.1f, 1}, {20, 1}, {20.01f, 2},
                                           {45, 2}, {46, 3}, {75, 3},   {200, 3}};
    for (const auto& [timeAlive, level] : cases) EXPECT_EQ(config.LevelAt(timeAlive), level) << timeAlive;

    // The table above has no third entry: that level throws nothing rather than reading past it.
    EXPECT_EQ(config.BombsOf(2)->min, 2);
    EXPECT_EQ(config.BombsOf(3), nullptr);
    // Levels count from 1, so level 2 reads the second entry and 0 has no entry to read.
    EXPECT_EQ(config.BombsOf(0), nullptr);
}

TEST(KickBombLevels, DrawsStayWithinTheirWholeBounds) {
    const support::TestDevice device;
    std::set<int> counts, scales, fuses;
    for (int i = 0; i < 400; ++i) {
        counts.insert(NumBombInLevel{2, 4}.GetNumBombSpawn());
        scales.insert(static_cast<int>(BombManBoss::ScaleFor(4, 3)));
        fuses.insert(Random::Range(3, 6));
    }
    // Exact sets check two things at once: no draw leaves the range, and both end values do turn
    // up. That needs many draws, hence the 400 rounds.
    EXPECT_THAT(counts, ElementsAre(2, 3, 4));
    EXPECT_THAT(scales, ElementsAre(4, 5, 6));
    EXPECT_EQ(BombManBoss::ScaleFor(1, 3.5f), 3.5f);
    EXPECT_EQ(BombManBoss::FindCenter({}), std::nullopt);
    // Only the ground plane is averaged: x is (0 + 4) / 2 = 2 and z is (0 - 2) / 2 = -1, but y
    // stays at 2 instead of becoming the mean 5.5. An empty list has no centre, so it gives
    // nullopt rather than the origin.
    EXPECT_EQ(BombManBoss::FindCenter({{0, 2, 0}, {4, 9, -2}}), Vec3(2, 2, -1));
}

TEST(KickBombBots, BoundsTurnABotBackIntoTheYardAndAFleeLeadsAway) {
    struct Case {
        const char* tag;
        Vec3 inward;
    };
    for (const auto& [tag, inward] :
         {Case{"Left", kRight}, {"Right", -kRight}, {"Up", -kForward}, {"Down", kForward}}) {
        // The near-flat angles 10 and 170 are the hard cases, since the bot then runs almost along
        // the bound. The sine of 10 degrees is about 0.17, so even there the inward part clears
        // the 0.1 limit.
        for (const float degrees : {10.f, 90.f, 170.f}) {
            EXPECT_GT(glm::dot(KickBombBotController::BoundDirection(tag, degrees), inward), 0.1f) << tag << degrees;
        }
    }
    EXPECT_EQ(KickBombBotController::BoundDirection("Wall", 45), Vec3(0)) << "any other tag stands the bot still";

    for (const int degrees : {-90, 0, 89}) {
        const Vec3 flee = KickBombBotController::FleeDirection({0, 0, 0}, {0, 0, -2}, degrees);
        EXPECT_NEAR(glm::length(flee), 1, 1e-4f);
        // At -90 degrees the flight is square to the line between the two points, so the dot
        // product is zero and rounding may push it slightly below; the small negative limit allows
        // for that.
        EXPECT_GE(glm::dot(flee, -kForward), -1e-4f) << degrees;
    }
    // Equal points leave no direction to normalise, so the answer must be a zero vector and not
    // NaN.
    EXPECT_EQ(KickBombBotController::FleeDirection({1, 0, 1}, {1, 0, 1}, 30), Vec3(0)) << "towards nothing";
}

class BlownHaze : public support::DeviceTest {
protected:
    BlownHaze() {
        Object& haze = Instantiate({.wire = [](Object& root) {
            root.Add<Canvas>();
            LoadPrefab(root.AddChild("Blown"), "modes/kick_the_bomb/blown");
            // The haze is hidden before the indicator is added below, so each test decides when it
            // first appears by calling Show.
            root.Find("Blown").SetActive(false);
        }});
        box = haze.Find<Graphic>("Blown");
        indicator = &haze.Find("Blown").Add<DeathIndicator>();
    }
    float Alpha() const { return box->color.a; }

    Ref<Graphic> box;
    Ref<DeathIndicator> indicator;
};

// The fade is linear from the current alpha to the target: starting at 0.2 and heading for 0.6,
// half the fade time gives 0.2 + 0.4 / 2 = 0.4. Running on past the end must leave it at exactly
// 0.6, with no overshoot.
TEST_F(BlownHaze, FadesInFromWhereItsAlphaStands) {
    box->color = box->color.WithAlpha(0.2f);
    indicator->targetAlpha = 0.6f;
    indicator->Self().Show();
    device.Step();
    EXPECT_NEAR(Alpha(), 0.2f, 0.03f);
    device.Run(indicator->timeFadeIn / 2);
    EXPECT_NEAR(Alpha(), 0.4f, 0.05f);
    device.Run(indicator->timeFadeIn);
    EXPECT_FLOAT_EQ(Alpha(), 0.6f);
}

TEST_F(BlownHaze, TheStartSequenceRisesFromClearThenPauses) {
    indicator->Self().Show();
    // Let the ordinary fade finish first, so the haze is fully shown. Only then does the low alpha
    // after the first step prove that the sequence resets to clear.
    device.Run(1);
    ASSERT_FLOAT_EQ(Alpha(), indicator->targetAlpha);

    bool done = false;
    // The lambda takes its references as parameters instead of capturing them. A coroutine's
    // parameters live in its frame, while captures belong to the temporary lambda, which is gone
    // after this statement although the routine runs on.
    indicator->StartRoutine([](DeathIndicator& haze, bool& finished) -> Routine {
        co_await haze.IEStartSequence();
        finished = true;
    }(*indicator, done));
    device.Step();
    EXPECT_LT(Alpha(), 0.05f);
    device.Run(indicator->timeFadeIn / 2);
    EXPECT_NEAR(Alpha(), indicator->targetAlpha / 2, 0.05f);
    device.Run(indicator->timeFadeIn / 2 + 0.05);
    EXPECT_FLOAT_EQ(Alpha(), indicator->targetAlpha);
    device.Run(0.4);
    // About 0.45 s have passed since the fade ended, and 0.15 s more brings it to 0.6 s, so the
    // two checks bracket a pause of roughly half a second.
    EXPECT_FALSE(done);
    device.Run(0.15);
    EXPECT_TRUE(done);
}

// People alone in the yard, with the boss's waves stopped, so that each test throws its own bombs.
class KickTheBomb : public support::ModeTest<Kicker> {
protected:
    static constexpr int kPeople = 3;

    KickTheBomb()
        : ModeTest({.clients = kPeople, .games = {"KickBomb_Cinematic"}, .bots = 0, .latency = 0.1, .pilots = false}) {
        // The spawner is stopped on the server, which leaves the bombs from Drop as the ones a
        // test has to reckon with.
        party.Server().Do([] { BombSpawner::Instance()->isPlaying = false; });
        party.Step(3);
    }

    // A bomb that drops straight down at `at`, with this fuse.
    void Drop(Vec3 at, float fuse = 4) {
        party.Server().Do([&] {
            BombManBoss& boss = *BombSpawner::Instance()->bombManBoss;
            Object& object = Instantiate(boss.bombPrefab, {.position = at});
            auto& bomb = object.Require<BombController>();
            // The target equals the starting position, so the bomb has no sideways path. Target
            // and both fuse values are set before Spawn, so the object already holds them when it
            // is handed to the network.
            bomb.targetPos = at;
            bomb.timeExplosion = fuse;
            bomb.currTimeExplosion = fuse;
            NetworkServer::Instance().Spawn(object);
        });
    }
    static std::vector<Ref<BombController>> Bombs() { return FindComponents<BombController>(); }
    std::vector<Ref<BombController>> BombsOn(Device& device) { return device.Do(&KickTheBomb::Bombs); }

    void ExpectState(int who, BombCharacterState state) {
        // Everywhere gathers this kicker's state from the devices, and they must all agree, so a
        // change that has not yet reached one phone fails the check.
        EXPECT_THAT(Everywhere(who, &Kicker::State), Each(state)) << "kicker " << who;
    }
};

// Kickers 0 and 1 stand about 1.3 from the bomb and kicker 2 almost 10 away. The first look comes
// at 1.4 s, inside the 2 s fuse, while the bomb still exists; the second comes at 3 s, after the
// blast.
TEST_F(KickTheBomb, ABlastTakesEveryoneInItsReachAndTheLastOneLeftRanksFirst) {
    Place(0, {-1, 0, 0});
    Place(1, {1, 0, 0});
    Place(2, {0, 0, -9});
    party.Run(0.3);
    Drop({0, 0, 0.8f}, 2);
    party.Run(1.4);
    ASSERT_THAT(BombsOn(party.Server()), testing::SizeIs(1));
    EXPECT_TRUE(BombsOn(party.Server()).front()->IsGrounded) << "a kinematic body still meets the ground";
    party.Run(1.6);

    ExpectState(0, BombCharacterState::DIE);
    ExpectState(1, BombCharacterState::DIE);
    ExpectState(2, BombCharacterState::IDLE);
    const double died = On(party.Server(), 0).timeDie;
    // The survivor gets a timeDie as well, 5 later than that of the dead, though its state stays
    // IDLE.
    EXPECT_NEAR(On(party.Server(), 2).timeDie, died + 5, 0.1);
    EXPECT_EQ(Ranking().front(), 2);
}

// The fuse is 6 s but the last checks come 3.2 s after the drop, so the rival's death must come
// from the kicked bomb reaching it and not from the fuse running out.
TEST_F(KickTheBomb, AKickedBombRunsOnTheKickersPhoneAndBlowsUpTheFirstItMeets) {
    Place(0, {0, 0, -3});
    Place(1, {0, 0, 4});
    Place(2, {-6, 0, -9});
    party.Run(0.3);
    Drop({0, 0, -2}, 6);
    party.Run(1.6);
    // A short push towards the bomb turns the kicker to face it, and the stick is released before
    // the kick.
    Steer(0, {0, 0.2f});
    party.Run(0.2);
    Steer(0, {0, 0});
    Press(0);
    party.Run(0.4);

    const auto bomb = BombsOn(party.Client(0)).front();
    EXPECT_TRUE(party.Client(0).Do([&] { return bomb->HasAuthority(); })) << "a bomb is the player's to run";
    EXPECT_TRUE(party.Client(0).Do([&] { return bomb->IsMoving(); }));
    party.Run(1);
    ExpectState(1, BombCharacterState::DIE);
    ExpectState(0, BombCharacterState::IDLE);
    EXPECT_TRUE(party.Client(0).Do([] {
        return !FindComponents<KickBombGamePlayerController>()
                    .front()
                    ->Self()
                    .GetComponent<NetworkIdentity>()
                    ->transferable;
    })) << "only the bombs may be handed over";
}

TEST_F(KickTheBomb, AKickStunsARivalAndADeathOutlastsTheStun) {
    // The fuse has to outlast the stun check and end soon after it. That check comes 1.55 s after
    // the drop, before the 1.8 s fuse, and the next one at 2.55 s, after it. The bomb lies 2 from
    // the rival, within its reach.
    Drop({2, 0, 1.1f}, 1.8f);
    Place(0, {0, 0, 0});
    Place(1, {0, 0, 1.1f});
    party.Run(1.2);
    Press(0);
    party.Run(0.35);
    ExpectState(1, BombCharacterState::STUN);

    // The blast comes while the rival is still dazed, and the end of the daze changes nothing.
    Place(0, {-6, 0, -8});
    party.Run(1);
    ExpectState(1, BombCharacterState::DIE);
    // Long enough for the stun to run out, which must not set the dead kicker back to IDLE.
    party.Run(3);
    ExpectState(1, BombCharacterState::DIE);
    EXPECT_THAT(Everywhere(1, [](Kicker& kicker) { return kicker.characterModel->IsActiveSelf(); }), Each(false))
        << "the death clip ran on, and the ghost took over";
}

TEST_F(KickTheBomb, ThoseWhoAreLeftWhenTheOthersGoRankAboveTheDead) {
    Place(0, {0, 0, 0});
    Place(1, {5, 0, -8});
    Place(2, {-5, 0, 8});
    party.Run(0.3);
    Drop({0, 0, 0.5f}, 1.4f);
    party.Run(3);
    ExpectState(0, BombCharacterState::DIE);
    // Kicker 2 leaves alive, so kicker 1 is the last one standing. The one who left is missing
    // from the ranking altogether, and the dead kicker 0 comes second.
    party.Client(2).Kill();
    EXPECT_THAT(Ranking(), ElementsAre(1, 0));
}

TEST_F(KickTheBomb, ABystanderMayReportAStun) {
    // Phone 2 makes the request on kicker 1, which is not its own, so the server has to accept
    // TakeStun from a device that does not own the object.
    party.Client(2).Do([&] { On(party.Client(2), 1).TakeStun.Ask(2); });
    party.Run(0.5);
    ExpectState(1, BombCharacterState::STUN);
}

// The scene loads behind the ready screen, where an opening would play to nobody.
TEST(KickBombIntro, TheBossLaughsWhenTheYardIsFirstSeen) {
    support::Party party{{.clients = 2, .games = {"KickBomb_Cinematic"}, .bots = 0, .pilots = false}};
    party.RunUntilStage(Stage::Preview);
    Device& phone = party.Client(0);
    EXPECT_EQ(phone.Logged("Player scaring.."), 0) << "it played before the yard was seen";
    party.Run(5.5);  // its half-second wait, and the opening's length
    EXPECT_EQ(phone.Logged("Player scaring.."), 1);
    EXPECT_EQ(phone.Logged("Cut scene ned in cutSceneController"), 1);
}

// Bots see a bomb as kickable only once it has told them that it is on the ground.
TEST(KickBombBots, ABotKicksABombThatHasLandedBeside) {
    support::Party party{{.clients = 1, .games = {"KickBomb_Cinematic"}, .bots = 1, .pilots = false}};
    party.RunUntilStage(Stage::Loading);
    // The level is set while the match is still loading, before play begins.
    party.Server().Do([] { VadedNetworkManager::Instance()->BotDatas.front()._botLevel = BotLevel::HARD; });
    party.RunUntilPlaying();
    const auto bomb = party.Server().Do([] {
        BombSpawner::Instance()->isPlaying = false;
        Object& object = Instantiate(BombSpawner::Instance()->bombManBoss->bombPrefab, {.position = Vec3(3, 0, 3)});
        auto& dropped = object.Require<BombController>();
        dropped.targetPos = Vec3(3, 0, 3);
        dropped.timeExplosion = dropped.currTimeExplosion = 6;
        NetworkServer::Instance().Spawn(object);
        return Ref(&dropped);
    });
    party.Run(1.5);
    party.Server().Do([] {
        // The bot is put 1 unit from the bomb only after the 1.5 s fall, so what it meets is a
        // landed bomb. The 6 s fuse leaves ample time for the one second it has to kick.
        const auto bot = GlobalGameManager::RoomController()->listBot.front()->playerController;
        bot->Self().Require<TransformSmoother>().Teleport({3, 0, 2}, kNoRotation);
    });
    // The reference is tested first because the bomb may be gone by the time of a later poll.
    EXPECT_TRUE(party.RunUntil([&] { return party.Server().Do([&] { return bomb && bomb->IsMoving(); }); }, 1));
}

// Of `matches` on a phone that hosts, how many its careful player wins against five bots of that level.
int WinsAgainst(BotLevel level, int matches) {
    int wins = 0;
    // Seeds run from 1 to the number of matches, so each level is played over the same seeds and
    // the totals differ by level, not by the choice of seeds.
    for (int seed = 1; seed <= matches; ++seed) {
        support::Party party{{.games = {"KickBomb_Cinematic"}, .seed = static_cast<std::uint64_t>(seed)}};
        party.RunUntilStage(Stage::Loading);
        party.Server().Do([&] {
            for (auto& bot : VadedNetworkManager::Instance()->BotDatas) bot._botLevel = level;
        });
        party.RunUntilStage(Stage::Board);
        wins += party.Server().Do([] {
            const auto& points = GameScoreManager::Instance().dictPlayerScore;
            const auto person = GlobalGameManager::LocalPlayerController()->uniquePlayerId.Get();
            // A win means the person's id is the first entry of the score table at the board
            // stage; an empty table counts as a loss.
            return !points.empty() && points.begin()->first == person;
        });
    }
    return wins;
}

// Easy and normal bots are close, so it takes more than a handful of matches to tell them apart.
TEST(KickBombBots, ACarefulPlayerBeatsNormalBotsAboutHalfTheTime) {
    const int matches = 60;
    const int easy = WinsAgainst(BotLevel::EASY, matches);
    const int normal = WinsAgainst(BotLevel::NORMAL, matches);
    const int hard = WinsAgainst(BotLevel::HARD, matches);
    std::cout << "wins of " << matches << ": easy " << easy << ", normal " << normal << ", hard " << hard << "\n";
    EXPECT_GT(easy, normal);
    // With 60 matches the normal level must give 18 to 42 wins. Multiplying before dividing
    // matters, as 3 / 10 alone is 0 in whole numbers.
    EXPECT_GE(normal, matches * 3 / 10);
    EXPECT_LE(normal, matches * 7 / 10);
    EXPECT_LT(hard, normal);
}

}  // namespace
}  // namespace game::modes::kick_the_bomb
