/*
 * Runs the race towards the scanning robot on a server and its phones and checks who is shot,
 * stunned, hidden or ranked, and whether the devices agree on it. The fixture gives three runners
 * without bots; a test places and steers them, lets time pass and compares the state on each
 * device. Several tests call a command directly from a phone, to see what the server accepts from
 * it. The bot tests build their own party instead, because they need other numbers of players,
 * levels or seeds. Match and PunchesHeard read the device that is current, so they are called
 * inside a Do.
 */
#include <gmock/gmock.h>

#include "game/core/players/player_audio_controller.h"
#include "game/modes/chase/doll_robot/bots/squid_game_bot_controller.h"
#include "game/modes/chase/doll_robot/squid_game_controller.h"
#include "game/modes/chase/doll_robot/squid_game_room_controller.h"
#include "game/modes/chase/doll_robot/traps.h"
#include "game/room/session/vaded_network_manager.h"
#include "own_marker.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/visuals/camera.h"
#include "platform/ui/input.h"
#include "support/mode_test.h"

namespace game::modes::doll_robot {
namespace {

using support::Stage;
using testing::ElementsAre;
using Runner = SquidGamePlayerController;

SquidGameController& Match() {
    return *GlobalGameManager::GetGameController<SquidGameController>();
}

int PunchesHeard() {
    // The projection compares the clip of each voice with the name, so two voices of the same clip
    // count as two punches. A result of 1 therefore rules out an echo as well as silence.
    return static_cast<int>(std::ranges::count(Audio::Instance().Voices(), std::string("kick_bomb.mp3"),
                                               [](const auto& voice) { return voice->clip; }));
}

// People alone on a clear track, who stand until the test moves them.
class DollRobot : public support::ModeTest<Runner> {
protected:
    static constexpr int kPeople = 3;

    DollRobot() : ModeTest({.clients = kPeople, .games = {"MonsterGame"}, .bots = 0, .latency = 0.1, .pilots = false}) {
        party.Step(3);
    }

    void ExpectState(int who, CharacterState state) {
        // Fails if even one device holds another state, so a change that stayed on the server or
        // on the phone that caused it is caught.
        EXPECT_THAT(Everywhere(who, &Runner::State), testing::Each(state)) << "runner " << who;
    }
    // Puts runner 0 behind runner 1, 1.2 apart along the track, and lets both places settle before
    // the punch. When it returns, 0.6 of the stun's three seconds may already be gone, which the
    // waits in the callers allow for.
    void PunchRunnerOneFromBehind() {
        Place(0, {0, 0, 5});
        Place(1, {0, 0, 6.2f});
        party.Run(0.4);
        Press(0);
        party.Run(0.6);
        ExpectState(1, CharacterState::Stunned);
    }
    void RunUntilScanning(bool scanning = true) {
        // Asks the first phone and not the server, so the wait ends when the scan has become
        // visible to a player.
        const auto isSo = [&] { return Match().robot->isScanning == scanning; };
        ASSERT_TRUE(party.RunUntil([&] { return party.Client(0).Do(isSo); }));
    }
};

TEST_F(DollRobot, ShootsWhoeverRunsOrPunchesWhileItLooksAndNobodyElse) {
    // Eight ahead of the others, the punch of runner 1 meets nobody, and the punch itself is what
    // gets it shot.
    Place(1, {0, 0, 8});
    RunUntilScanning();
    Steer(0, {0, 1});
    Press(1);
    party.Run(3);

    ExpectState(0, CharacterState::Dead);
    ExpectState(1, CharacterState::Dead);
    ExpectState(2, CharacterState::Idle);
    // One shot for each of the two victims: a second report of the same runner must not fire
    // again.
    EXPECT_EQ(party.Client(0).Logged("Enable shoot effect"), 2);
    // The survivor comes first although it never left the start; of the dead, the one who got
    // farther is ahead.
    EXPECT_THAT(Ranking(), ElementsAre(2, 1, 0));
}

TEST_F(DollRobot, TheYouMarkerFollowsTheShotRunnerAndThenItsGhost) {
    RunUntilScanning();
    Steer(0, {0, 1});
    ASSERT_TRUE(party.RunUntil([&] { return On(party.Client(0), 0).IsDie(); }, 5));
    // Steering again after the death moves the ghost sideways, so the marker has to change from
    // the body to the ghost to stay close.
    Steer(0, {1, 0});
    EXPECT_THAT(WorstMarkerAstray(party, 0, 4), testing::Optional(testing::Lt(0.2f)));
    EXPECT_FALSE(party.Client(0).Do([&] { return On(party.Client(0), 0).Self().Find("Model").IsActive(); }))
        << "the ghost has taken over";
}

TEST_F(DollRobot, FinishersRankByTimeAndAGhostNeverFinishes) {
    RunUntilScanning();
    Steer(0, {0, 1});
    RunUntilScanning(false);
    party.Run(2);
    // The stick is still held forward from before the shot, so the ghost runs on from 104 by
    // itself.
    Place(0, {0, 0, 104});
    party.Run(1);
    EXPECT_GT(On(party.Server(), 0).Position().z, 106) << "a ghost can be steered";
    EXPECT_THAT(Everywhere(0, &Runner::HasCrossedTheLine), testing::Each(false));

    Place(2, {3, 0, 107});
    // Runner 1 has not moved at all and still ranks above the ghost, whose distance past the line
    // earns it nothing.
    EXPECT_THAT(Ranking(), ElementsAre(2, 1, 0));
}

TEST_F(DollRobot, AFinisherIsSafeAndWatchesTheOthers) {
    Place(1, {0, 0, 104});
    Steer(1, {0, 1});
    // Runner 1 keeps running under the robot's gaze, which would be fatal to someone who is still
    // in the race.
    RunUntilScanning();
    party.Run(2);
    EXPECT_THAT(Everywhere(1, &Runner::HasCrossedTheLine), testing::Each(true));
    EXPECT_THAT(Everywhere(1, &Runner::IsDie), testing::Each(false));
    // The others wait at the start, so a camera behind one of them has a negative z, far from the
    // finisher's own place beyond 104.
    EXPECT_LT(party.Client(1).Do([] { return Camera::Main()->Position().z; }), 0);
    EXPECT_THAT(WorstMarkerAstray(party, 1, 0.1), testing::Optional(testing::Lt(0.2f)))
        << "the camera follows another, and the YOU stays";

    Place(2, {3, 0, 107});
    EXPECT_THAT(Ranking(), ElementsAre(1, 2, 0));
}

TEST_F(DollRobot, ARunnerGainsSpeedForEachOneAheadWhoIsStillRacing) {
    Place(0, {-3, 0, 0});
    Place(1, {0, 0, 12});
    // Runner 2 is ahead as well but has crossed the line, so only runner 1 may add speed. The
    // distance covered in one second, between 5.3 and 5.7, has to fit a single rival.
    Place(2, {3, 0, 107});
    party.Run(0.4);
    Steer(0, {0, 0.3f});
    party.Run(1);
    EXPECT_NEAR(On(party.Client(0), 0).Position().z, 5.5f, 0.2f);
}

TEST_F(DollRobot, APunchIsHeardOnceAndStunsForThreeSecondsInWhichTheVictimCannotBeSeenMoving) {
    PunchRunnerOneFromBehind();
    for (int who = 0; who < kPeople; ++who) EXPECT_EQ(party.Client(who).Do(PunchesHeard), 1) << "phone " << who;

    Steer(1, {0, 1});
    // Only the victim's own phone is told that the robot looks. With the stick held forward, that
    // phone would report its runner if the stun let it move; the pause and resume must not end the
    // stun early either.
    party.Client(1).Do([] { Match().robot->isScanning = true; });
    party.Client(1).Pause();
    party.Client(1).Resume();
    party.Run(2);
    // About 2.6 seconds have passed since the punch, so the stun of 3 still holds; the one second
    // that follows takes it past the end.
    ExpectState(1, CharacterState::Stunned);
    EXPECT_NEAR(On(party.Server(), 1).Position().z, 6.2f, 0.01f);

    // The stick is let go before the stun ends, or the runner would set off as soon as it recovers
    // and not be idle.
    Steer(1, Vec2(0));
    party.Run(1);
    ExpectState(0, CharacterState::Idle);
    ExpectState(1, CharacterState::Idle);
}

TEST_F(DollRobot, AStunThatRunsOutAfterADeathLeavesTheRunnerDead) {
    PunchRunnerOneFromBehind();
    party.Server().Do([&] { Match().ReportDetection(ids[1]); });
    // Four seconds are longer than what is left of the stun, so its end falls after the death and
    // must not put the runner back to idle.
    party.Run(4);
    ExpectState(1, CharacterState::Dead);
}

TEST_F(DollRobot, AtTheTimeOutAllAreShotAndStayDeadWhateverTheyWereDoing) {
    Place(0, {0, 0, 3});
    Place(1, {0, 0, 6});
    Place(2, {0, 0, 9});
    party.Server().Do([] {
        // There are fewer soilders than runners to shoot, so the time-out cannot count on one for
        // each victim.
        Match().soilders.resize(2);
        Match().countDownClockController->currentTime = 1;
    });
    // This stun of 3 outlasts the one second left on the clock. At the time-out one runner is
    // therefore stunned, one has just punched and one stands idle.
    party.Client(0).Do([&] { On(party.Client(0), 0).TakeStun.Ask(3); });
    Press(1);

    EXPECT_THAT(Ranking(), ElementsAre(2, 1, 0));
    for (int who = 0; who < kPeople; ++who) EXPECT_TRUE(On(party.Server(), who).IsDie()) << who;
}

TEST_F(DollRobot, AStunLastsAsLongAsAskedAndOnlyAParticipantMayAskForOneOfAFiniteLength) {
    const auto ask = [&](int who, float seconds) {
        party.Client(who).Do([&] { On(party.Client(who), 1).TakeStun.Ask(seconds); });
    };
    // The two values that are not finite stop on the phone that asks, which gives the 2 lines
    // logged there. Zero, a negative length and one above the longest are sent and refused by the
    // server, which gives its 3.
    for (const float seconds : {std::nanf(""), std::numeric_limits<float>::infinity(), 0.f, -1.f, kLongestStun + 1})
        ask(0, seconds);
    party.Run(0.5);
    ExpectState(1, CharacterState::Idle);
    EXPECT_EQ(party.Client(0).Logged("CmdStun was not sent: a number is not finite"), 2);
    EXPECT_EQ(party.Server().Logged("Command CmdStun was dropped"), 3);

    // Its character is gone, and its phone is still here.
    Runner& third = OnServer(2);
    party.Server().Do([&] { third.Self().Destroy(); });
    party.Run(0.1);
    ask(2, 3);
    party.Run(0.5);
    ExpectState(1, CharacterState::Idle);

    // Six seconds is twice what a punch gives, so being stunned after 5 and idle after 6.5 shows
    // that the length asked for is the one used.
    ask(0, 6);
    party.Run(5);
    ExpectState(1, CharacterState::Stunned);
    party.Run(1.5);
    ExpectState(1, CharacterState::Idle);
}

TEST_F(DollRobot, APhoneThatKeepsAskingForStunsItMayNotCostsAFewLinesAndThenItsConnection) {
    party.Client(0).Do([&] {
        for (int i = 0; i < 30; ++i) On(party.Client(0), 1).TakeStun.Ask(kLongestStun * 2);
    });
    party.Run(1);
    // Thirty requests are refused, but the log stops at the burst limit and the connection is then
    // closed once.
    EXPECT_EQ(party.Server().Logged("Command CmdStun was dropped"), Refusals::kLoggedInABurst);
    EXPECT_EQ(party.Server().Logged("it keeps sending what is refused"), 1);
    EXPECT_EQ(OnServer(1).State(), CharacterState::Idle);
}

TEST_F(DollRobot, ATrapStunsOnceAndIsGoneEverywhere) {
    const auto traps = [](Device& device) { return device.Do([] { return FindComponents<TrapController>(); }); };
    const auto laid = traps(party.Server());
    ASSERT_GE(laid.size(), 5);
    // The spot is copied, because the trap is gone by the time the second runner is sent there.
    const Vec3 spot = laid.front()->Position();

    Place(0, spot);
    party.Run(0.5);
    ExpectState(0, CharacterState::Stunned);
    for (Device& device : party.Devices()) EXPECT_EQ(traps(device).size(), laid.size() - 1) << device.Name();

    // The first runner is moved off, so that the second stands alone where the trap was.
    Place(0, Vec3(0, 0, 5));
    Place(1, spot);
    party.Run(0.5);
    ExpectState(1, CharacterState::Idle);
}

TEST_F(DollRobot, AClientCannotHaveARivalShotOrHidden) {
    party.Client(0).Do([&] {
        Match().Detect.Ask(ids[1]);
        Match().Detect.Ask(4242);
        // Both calls name something that is not a trap: a rival's character, and nothing. Neither
        // may make the rival disappear.
        On(party.Client(0), 0).EnterTrap.Ask(On(party.Client(0), 1).Identity());
        On(party.Client(0), 0).EnterTrap.Ask(nullptr);
    });
    party.Run(1.5);
    ExpectState(1, CharacterState::Idle);
    EXPECT_THAT(Everywhere(1, [](Runner& runner) { return runner.IsRunning(); }), testing::Each(true));
}

TEST_F(DollRobot, GoesOnWhenTheTargetLeavesBeforeTheShot) {
    // The detection is already under way when the phone of its target drops out, so the shot finds
    // no runner. The match must go on, and the ranking has only the two who stayed.
    party.Server().Do([&] { Match().ReportDetection(ids[2]); });
    party.Client(2).Kill();
    party.Run(2);
    Place(1, {0, 0, 107});
    EXPECT_THAT(Ranking(), ElementsAre(1, 0));
}

TEST_F(DollRobot, ItsTurnsKeepTheirOrderAndNoTwoFakesComeClose) {
    std::string story;
    party.Server().Do([&] {
        SquidGameRobotController& robot = *Match().robot;
        // Short waits and a high share of fakes bring two of them soon, and a clock of 1000
        // outlasts the limit of 600 on the wait below.
        robot.gameConfig = {.minTime = 0.1f, .maxTime = 0.2f, .percent_fast_scan = 80};
        Match().countDownClockController->currentTime = 1000;
        const std::pair<Event<>&, char> letters[] = {
            {robot.OnMonsterPrepareFastScan, '!'},       {robot.OnMonsterDoneFastScan, 'f'},
            {robot.OnMonsterStartTurnBackToPlayer, '('}, {robot.OnMonsterAlreadyTurnBackToPlayer, '<'},
            {robot.OnMonsterStartTurnAway, '>'},         {robot.OnMonsterAlreadyTurnAway, ')'}};
        for (const auto& [event, letter] : letters) event.Subscribe(&robot, [&story, letter] { story += letter; });
    });
    ASSERT_TRUE(party.RunUntil([&] { return std::ranges::count(story, 'f') == 2; }, 600));
    // A real turn reads "(<>)" and a fake reads "!f"; a "!" before a real turn is allowed. At
    // least two real turns must lie between the fakes, so "(<>)!f(<>)!(<>)!f" passes and
    // "!f(<>)!f" does not.
    EXPECT_THAT(story, testing::MatchesRegex(R"((!?\(<>\))*!f(!?\(<>\)){2,}!f)"));

    // After all those turns a client is still only its latency behind.
    RunUntilScanning();
    party.Run(0.5);
    // If the phone had fallen behind over the many turns, it would see a scan begin when the
    // server's had already ended.
    EXPECT_TRUE(party.Server().Do([] { return Match().robot->isScanning; }));
}

// How far a bot of that level has come, with the track to itself, when the robot has looked twice.
float ProgressOf(BotLevel level) {
    support::Party party{{.clients = 1, .games = {"MonsterGame"}, .bots = 1, .pilots = false}};
    party.RunUntilStage(Stage::Loading);
    // The level is set while loading, before the preview.
    party.Server().Do([&] { VadedNetworkManager::Instance()->BotDatas.front()._botLevel = level; });
    party.RunUntilStage(Stage::Preview);

    int looks = 0;
    party.Server().Do([&] {
        // Equal waits, no fakes and no traps leave the level as the main thing that can tell two
        // runs apart.
        Match().robot->gameConfig = {.minTime = 1, .maxTime = 1, .percent_fast_scan = 0};
        Match().robot->OnMonsterStartTurnAway.Subscribe(&Match(), [&] { ++looks; });
        for (const auto& trap : FindComponents<TrapController>()) trap->Hide();
        Match().roomController->listBot.front().As<SquidGameBotController>()->minTimeInState = 6;
    });
    EXPECT_TRUE(party.RunUntil([&] { return looks == 2; }));
    return party.Server().Do([] {
        const auto& bot = Match().roomController->listBot.front()->playerController;
        // A bot that was shot or has crossed the line would make its position useless as a measure
        // of daring.
        EXPECT_FALSE(bot->isPlayerFinish);
        return bot->Position().z;
    });
}

TEST(DollRobotBots, TheBetterDareToRunLonger) {
    const float normal = ProgressOf(BotLevel::NORMAL);
    EXPECT_LT(ProgressOf(BotLevel::EASY), normal - 10);
    EXPECT_GT(ProgressOf(BotLevel::HARD), normal + 1);
}

TEST(DollRobotBots, AShotBotHauntsTheTrack) {
    support::Party party{{.games = {"MonsterGame"}, .pilots = false}};
    party.RunUntilPlaying();
    const auto bot = party.Server().Do([] { return Match().roomController->listBot.front()->playerController; });
    party.Server().Do([&] { Match().ReportDetection(bot->uniquePlayerId); });
    party.Run(1);
    const Vec3 grave = bot->Position();
    ASSERT_TRUE(bot->isPlayerFinish);
    // The body would stay where it fell, so a distance of more than 3 can only come from a ghost
    // that walks on.
    EXPECT_TRUE(party.RunUntil([&] { return glm::distance(bot->Position(), grave) > 3; }, 25));
}

// A bot is controlled on the room server, where nobody listens.
TEST(DollRobotBots, TheirPunchesAreHeardOnThePhones) {
    support::Party party{{.clients = 2, .games = {"MonsterGame"}, .bots = 1, .pilots = false}};
    party.RunUntilPlaying();
    party.Server().Do(
        [] { Match().roomController->listBot.front()->playerController->playerAudioController->PlayPunchBombSound(); });
    party.Run(0.5);
    for (int who = 0; who < 2; ++who) EXPECT_EQ(party.Client(who).Do(PunchesHeard), 1) << "phone " << who;
}

// The simulated player slips now and then, so one race would say little.
TEST(DollRobotBots, ACarefulPlayerFinishesInTimeOnAPhoneThatHosts) {
    int finishes = 0;
    for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
        support::Party party{{.games = {"MonsterGame"}, .seed = seed}};
        party.RunUntilStage(Stage::Board);
        finishes += party.Server().Do(
            [] { return GlobalGameManager::GetLocalPlayerController<Runner>()->HasCrossedTheLine(); });
    }
    // The seeds are fixed, and two finishes out of the five races are enough.
    EXPECT_GE(finishes, 2);
}

}  // namespace
}  // namespace game::modes::doll_robot
