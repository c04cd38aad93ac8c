/*
 * Runs the obstacle race with people whom the test places and steers, then with a bot, and last
 * with simulated players, checking the obstacles on the way. A hit is reported by the runner's own
 * client or set on the server; it sends the runner back once, to its checkpoint or the start,
 * unless it has finished or the race is over. Tests act inside a device's Do and then run the
 * party long enough for the news to cross the line before they look at positions, logs or the
 * ranking.
 */
#include "game/modes/chase/obstacle_race/obstacle_race.h"

#include <gmock/gmock.h>

#include "game/modes/chase/obstacle_race/bots/monster_game_bot_controller.h"
#include "game/modes/chase/obstacle_race/monster_game_controller.h"
#include "game/modes/chase/obstacle_race/monster_player_controller.h"
#include "game/modes/chase/obstacle_race/obstacles.h"
#include "game/room/session/vaded_network_manager.h"
#include "support/mode_test.h"

namespace game::modes::obstacle_race {
namespace {

using support::Stage;
using testing::Each;
using testing::ElementsAre;
using Runner = MonsterPlayerController;

// Z of the first checkpoint, where a runner hit after passing it must come back.
constexpr float kCheckpoint1 = 31;

MonsterGameController& Match() {
    return *GlobalGameManager::GetGameController<MonsterGameController>();
}

bool IsWatching() {
    return Match().monster->_fieldOfView->isStartEliminateTarget;
}

// People alone on the track, who stand until the test moves them, on a line of 200 ms there and back.
class ObstacleRace : public support::ModeTest<Runner> {
protected:
    static constexpr int kPeople = 3;

    ObstacleRace()
        : ModeTest({.clients = kPeople,
                    .games = {"MonsterGame_Old"},
                    .bots = 0,
                    .latency = 0.2,
                    .pilots = false,
                    .miniGames = {Definition()}}) {
        party.Step(3);
    }

    // Runs it through the first checkpoint, and stands it there.
    void PassCheckpoint1(int who, float x = 0) {
        // Starts 1.5 short of the line, at 29.5, and waits 0.3 s, longer than the 0.2 s there and
        // back, so that the new place is known before the run. The checkpoint is then crossed on
        // foot.
        Place(who, {x, 0, kCheckpoint1 - 1.5f});
        party.Run(0.3);
        Steer(who, {0, 1});
        party.Run(0.5);
        Steer(who, Vec2(0));
        party.Run(0.3);
    }
    void RunUntilWatching(bool watching = true) {
        ASSERT_TRUE(party.RunUntil([&] { return party.Client(0).Do(IsWatching) == watching; }, 20));
    }
    // Ends when the server has the runner as finished. Clients learn it later, hence the extra
    // wait before a test asks them.
    void Finish(int who) {
        Place(who, {0, 0, 100});
        Steer(who, {0, 1});
        ASSERT_TRUE(party.RunUntil([&] { return On(party.Server(), who).HasFinished(); }, 5));
        Steer(who, Vec2(0));
    }
    // Counts lines in the log of the runner's own client. The wording must match the game's
    // message, or the count is 0 and the checks that expect no respawn prove nothing.
    int Respawns(int who) {
        return party.Client(who).Logged(fmt::format("{} is back at z", On(party.Server(), who).playerName.Get()));
    }
};

TEST_F(ObstacleRace, ARunnerSeenMovingUnderLagGoesBackToItsCheckpointOnceAndCanStillFinish) {
    PassCheckpoint1(0, 3);
    PassCheckpoint1(1, -3);
    Place(0, {3, 0, 58.5f});
    Place(1, {-3, 0, 58.5f});
    RunUntilWatching();
    // Keeps moving for 0.6 s, three round trips of the line, so the runner can go on moving after
    // it is first seen, and still only one respawn may follow.
    Steer(0, {0.3f, 1});
    party.Run(0.6);
    Steer(0, Vec2(0));
    party.Run(2);

    EXPECT_EQ(Respawns(0), 1);
    EXPECT_EQ(Respawns(1), 0) << "standing still is safe";
    for (const Vec3 at : Everywhere(0, [](Runner& runner) { return runner.Position(); })) {
        EXPECT_NEAR(at.x, 1, 0.05f) << "the respawn keeps to the middle";
        EXPECT_NEAR(at.y, 0, 0.1f);
        EXPECT_NEAR(at.z, kCheckpoint1, 0.05f);
    }
    EXPECT_NEAR(On(party.Server(), 1).Position().z, 58.5f, 0.05f);

    // The monster must look away first, or the run to the finish could be a new hit.
    RunUntilWatching(false);
    Finish(0);
    party.Run(0.5);
    EXPECT_THAT(Everywhere(0, &Runner::HasFinished), Each(true));
}

TEST_F(ObstacleRace, BeforeAnyCheckpointAHitSendsARunnerToTheStart) {
    Place(2, {0, 0, 20});
    party.Run(0.3);
    party.Client(2).Do([&] { On(party.Client(2), 2).ReportHit(MonsterGameTrapEnum::RotatingTrap); });
    party.Run(1.5);
    EXPECT_NEAR(On(party.Server(), 2).Position().z, 0, 0.05f);
}

// A fall under lag is judged on every step for a while, and must still bring one respawn.
TEST_F(ObstacleRace, AFallOffTheBridgeIsOneHitAndOneRespawn) {
    PassCheckpoint1(1);
    Place(1, {2.6f, 0, 93});
    party.Run(3);
    // The hit is counted on the server and the respawn on the runner's client: a fall judged many
    // times must be taken once at both ends.
    EXPECT_EQ(party.Server().Logged("hit by Fall"), 1);
    EXPECT_EQ(Respawns(1), 1);
    EXPECT_NEAR(On(party.Server(), 1).Position().z, kCheckpoint1, 0.05f);
}

TEST_F(ObstacleRace, ARunnerHitAsHeFinishesStaysFinishedAndOnThePodium) {
    Place(0, {0, 0, 100});
    Steer(0, {0, 1});
    ASSERT_TRUE(party.RunUntil([&] { return On(party.Server(), 0).Position().z > 101.4f; }, 5));
    // Hits directly on the server, with no trip over the line, so that the blow lands just as the
    // runner reaches the finish.
    party.Server().Do([&] { On(party.Server(), 0).ServerHit(MonsterGameTrapEnum::UmbrellaTrap); });
    Steer(0, Vec2(0));
    party.Run(3);

    EXPECT_THAT(Everywhere(0, &Runner::HasFinished), Each(true));
    EXPECT_EQ(Respawns(0), 0);
    const Vec3 podium = party.Server().Do([] { return Match().GetEndgameTransform(1)->Position(); });
    EXPECT_NEAR(glm::distance(On(party.Server(), 0).Position(), podium), 0, 0.05f);
}

// A hit that is under way when the match ends freezes the runner where it is, and a later one does nothing.
TEST_F(ObstacleRace, NobodyComesBackOrMovesOnceTheRaceIsOver) {
    Place(1, {0, 0, 28});
    party.Run(0.3);
    party.Client(1).Do([&] { On(party.Client(1), 1).ReportHit(MonsterGameTrapEnum::FishTrap); });
    // Long enough for the hit to reach the server, too short for the respawn, so the match ends
    // between the two.
    party.Run(0.2);
    party.Server().Do([] { GlobalGameManager::EndGame(); });
    party.Run(1.5);
    party.Client(1).Do([&] { On(party.Client(1), 1).ReportHit(MonsterGameTrapEnum::FishTrap); });
    Steer(1, {0, 1});
    party.Run(1);
    EXPECT_EQ(Respawns(1), 0);
    // A respawn would put it at 0, as it never reached the checkpoint at 31, and running on would
    // take it past 28.
    EXPECT_NEAR(On(party.Server(), 1).Position().z, 28, 0.05f);
}

TEST_F(ObstacleRace, FinishersRankByTimeAndTheOthersByHowFarTheyGot) {
    Place(0, {0, 0, 12});
    Place(2, {0, 0, 60});
    Finish(1);
    EXPECT_FALSE(party.Server().Do([] { return Match().IsEndGame(); })) << "two are still racing";
    // Runs the clock out in about a second instead of waiting for the full time; person 2 at 60
    // then ranks above person 0 at 12.
    party.Server().Do([] { Match().countDownClockController->currentTime = 1; });
    EXPECT_THAT(Ranking(), ElementsAre(1, 2, 0));
}

TEST_F(ObstacleRace, ABadPodiumPlaceFishOrPathIsRefusedWithoutACrash) {
    party.Server().Do([] {
        EXPECT_FALSE(Match().GetEndgameTransform(0));
        EXPECT_FALSE(Match().GetEndgameTransform(7));
        EXPECT_TRUE(Match().GetEndgameTransform(6));
        FindComponents<DeathBrigeControl>().front()->RpcSpawnFish(5);
        MonsterFireBall& ball = *FindComponents<MonsterFireBall>().front();
        // With a single point left the ball has no next point to go to, and DecideNextMove must
        // answer false.
        ball.movementPath->listPointInPath.resize(1);
        EXPECT_FALSE(ball.DecideNextMove());
    });
    party.Run(1);
    EXPECT_EQ(party.Client(0).Logged("No fish 5"), 1);
}

// The waits of the turn cycle lengthen by a tenth of a second each turn.
TEST_F(ObstacleRace, TheMonsterWarnsForOneSecondBeforeEachTurnAndTurnsBackOnItsOwnSignal) {
    int turnedAway = 0;
    party.Server().Do([&] { Match().monster->OnMonsterTurnAway.Subscribe(&Match(), [&] { ++turnedAway; }); });
    std::vector<double> spans;
    bool wasShown = false;
    constexpr double kFrame = 1 / 60.0;
    for (double t = 0; spans.size() < 4 && t < 60; t += kFrame) {
        party.Step();
        const bool isShown = party.Client(0).Do([] { return Match().monsterUIController->countDownSign->IsActive(); });
        // A span opens on the frame the sign appears and grows by one frame for each one it stays.
        if (isShown && !wasShown) spans.push_back(0);
        if (isShown) spans.back() += kFrame;
        wasShown = isShown;
    }
    ASSERT_EQ(spans.size(), 4);
    // The loop stops as the fourth warning begins, so its span is one frame long and is dropped;
    // three whole ones are left. That is also why four warnings go with three turns away.
    spans.pop_back();
    EXPECT_THAT(spans, Each(testing::DoubleNear(1, 0.03)));
    EXPECT_EQ(party.Client(0).Logged("Warning shown"), 4);
    EXPECT_EQ(turnedAway, 3);
    EXPECT_NEAR(party.Client(0).Do([] { return Match().TurnAroundOffset(); }), 0.35f, 1e-4f);
}

TEST(ObstacleRaceParts, TrapsTurnByQuarterTurnsRoundTheClockEitherWay) {
    struct Case {
        RotateDirection way;
        float from, to;
    };
    // Clockwise, a turn ends on 360 rather than 0: 270 goes to 360, and 360, being 0 again, goes
    // to 90. The other way 0 counts as 360, so it goes to 270, and 90 goes to 0.
    for (const auto [way, from, to] :
         {Case{RotateDirection::CLOCK_WISE, 0, 90}, Case{RotateDirection::CLOCK_WISE, 270, 360},
          Case{RotateDirection::CLOCK_WISE, 360, 90}, Case{RotateDirection::COUNTER_CLOCK_WISE, 0, 270},
          Case{RotateDirection::COUNTER_CLOCK_WISE, 90, 0}}) {
        EXPECT_EQ(RotateTrap::NextTarget(way, from), to) << EnumName(way) << " from " << from;
    }
}

// One match for the obstacles, as the server runs them.
class ObstacleRaceObstacles : public ObstacleRace {};

TEST_F(ObstacleRaceObstacles, AFireBallRunsBackAndForthAlongItsPath) {
    const auto visits = party.Server().Do([] {
        MonsterFireBall& ball = *FindComponents<MonsterFireBall>().back();
        // The ball is put on the first of three points and set to go down, so its first move must
        // turn it round: 1, 2, then back over 1 to 0, and up again.
        ball.currPointIndex = 0;
        ball.isMovingUp = false;
        std::vector<int> order;
        for (int move = 0; move < 6; ++move) {
            ball.DecideNextMove();
            order.push_back(ball.currPointIndex);
        }
        return order;
    });
    EXPECT_THAT(visits, ElementsAre(1, 2, 1, 0, 1, 2));
}

TEST_F(ObstacleRaceObstacles, TheTwoFishLeapInTurn) {
    std::vector<int> leaps;
    std::array<bool, 2> wasFlying{};
    for (double t = 0; t < 14; t += 0.05) {
        party.Run(0.05);
        party.Server().Do([&] {
            for (const auto& fish : FindComponents<Fish>()) {
                const int index = fish->Self().Parent()->SiblingIndex();
                if (fish->isFlying && !wasFlying.at(index)) leaps.push_back(index);
                wasFlying.at(index) = fish->isFlying;
            }
        });
    }
    // Without enough leaps the check below would prove nothing, as it passes on an empty list.
    ASSERT_GE(leaps.size(), 4);
    for (std::size_t i = 1; i < leaps.size(); ++i) EXPECT_NE(leaps[i], leaps[i - 1]);
}

// A bot and a person, with the person wherever the test puts it.
class ObstacleRaceBots : public testing::Test {
protected:
    explicit ObstacleRaceBots(BotLevel level = BotLevel::NORMAL)
        : party({.clients = 1, .games = {"MonsterGame_Old"}, .bots = 1, .pilots = false, .miniGames = {Definition()}}) {
        party.RunUntilStage(Stage::Loading);
        // The level must be written once the bot's data is there, at loading, and before play
        // starts.
        party.Server().Do([&] { VadedNetworkManager::Instance()->BotDatas.front()._botLevel = level; });
        party.RunUntilPlaying();
        bot = party.Server().Do([] { return Match().roomController->listBot.front().As<MonsterGameBotController>(); });
    }

    // Declared before bot, so it is built first and destroyed last.
    support::Party party;
    Ref<MonsterGameBotController> bot;
};

TEST_F(ObstacleRaceBots, SeeWhoReallyLeads) {
    const auto person = party.Server().Do([] { return GlobalGameManager::RoomController()->Participants<Runner>(); });
    const auto position = [&](float botZ, float personZ) {
        return party.Server().Do([&] {
            for (const auto& racer : person) {
                // Both racers are moved and the rank is asked within one Do, so neither takes a
                // step in between.
                racer->Self().SetPosition({0, 0, racer->IsBot() ? botZ : personZ});
            }
            return GlobalGameManager::GetRoomController<MonsterRoomController>()->GetPosition(
                bot->Runner().uniquePlayerId);
        });
    };
    EXPECT_EQ(position(10, 50), 2);
    EXPECT_EQ(position(50, 10), 1);
    EXPECT_EQ(position(30, 30), 2) << "a tie counts as ahead";
    EXPECT_EQ(party.Server().Do(
                  [] { return GlobalGameManager::GetRoomController<MonsterRoomController>()->GetPosition(4242); }),
              0);
}

TEST_F(ObstacleRaceBots, RiseALevelEveryPeriodAndStopWhenTheMonsterHasTurned) {
    EXPECT_EQ(bot->Level(), BotLevel::NORMAL);
    party.Server().Do([&] { Match().monster->OnMonsterAlreadyTurnBackToPlayer(); });
    EXPECT_EQ(bot->State(), MonsterBotState::IDLE);
    party.Server().Do([&] { Match().monster->OnMonsterTurnAway(); });
    EXPECT_EQ(bot->State(), MonsterBotState::MOVING);
    party.Run(bot->_time_up_level + 0.5);
    EXPECT_EQ(bot->Level(), BotLevel::HARD);
}

TEST_F(ObstacleRaceBots, AHardBotThatLeadsHoldsStillOnceTheMonsterFocuses) {
    party.Run(bot->_time_up_level + 0.5);
    ASSERT_EQ(bot->Level(), BotLevel::HARD);
    party.Server().Do([&] {
        for (const auto& racer : GlobalGameManager::RoomController()->Participants<Runner>()) {
            racer->Self().SetPosition({0, 0, racer->IsBot() ? 50.f : 10.f});
        }
        // Put in MOVING first, so that IDLE afterwards shows an answer to the focus signal and not
        // a state left over.
        bot->ChangeState(MonsterBotState::MOVING);
        Match().monster->OnMonsterAlreadyFocus();
    });
    EXPECT_EQ(bot->State(), MonsterBotState::IDLE);
}

}  // namespace
}  // namespace game::modes::obstacle_race

namespace game::modes::obstacle_race {
namespace {

// The simulated player is caught now and then, so one race would say little.
TEST(ObstacleRacePilot, ACarefulPlayerOftenFinishesInTime) {
    int finishes = 0;
    // Six races with set seeds, of which two must bring a finish. The player asked about is the
    // server's own.
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        support::Party party{{.games = {"MonsterGame_Old"}, .seed = seed, .miniGames = {Definition()}}};
        party.RunUntilStage(Stage::Board);
        finishes +=
            party.Server().Do([] { return GlobalGameManager::GetLocalPlayerController<Runner>()->HasFinished(); });
    }
    EXPECT_GE(finishes, 2);
}

}  // namespace
}  // namespace game::modes::obstacle_race
