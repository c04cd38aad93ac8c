/*
 * Plays short matches across a server and its clients and checks that all of them agree on start,
 * end, ranking and who takes part. A party is driven from stage to stage, and code handed to Do
 * acts on one device, so a change made on the server is checked on a client after some time has
 * run. Where a match has to outlast what is being checked, the server's clock is set to 60 first.
 * RankBy is also checked by itself, on plain entries.
 */
#include <gmock/gmock.h>

#include "game/core/camera/follow_cameras.h"
#include "game/core/clocks/count_down_clock_controller.h"
#include "game/core/match/base_room_controller.h"
#include "game/core/match/ranking.h"
#include "game/core/match/spectating.h"
#include "game/room/messages/room_messages.h"
#include "game/room/session/vaded_network_manager.h"
#include "platform/ui/probe.h"
#include "support/party.h"

namespace game::core {
namespace {

using support::Party;
using support::Stage;
using support::TinySeries;
using testing::ElementsAre;

std::vector<Ref<BasePlayerController>> Participants() {
    return GlobalGameManager::RoomController()->Participants();
}

// Names the local player of the device whose Do is running, so the answer differs from device to
// device.
PlayerId MyId() {
    return GlobalGameManager::LocalPlayerController()->uniquePlayerId;
}

// Notes when the session starts and ends for the scene's objects.
struct Timekeeper : BaseGameControllerObserver {
    void GameSessionStart() override { times.push_back(Time::Now()); }
    void GameSessionEnd() override { times.push_back(Time::Now()); }
    std::vector<double> times;
};

TEST(Match, StartsAndEndsOnceOnEveryDeviceAndRunsByTheClock) {
    // With no clients the loop still asks for Client(0), so the party must have a device to give
    // for it.
    for (const int clients : {0, 2}) {
        Party party{TinySeries(1, {.clients = clients})};
        party.RunUntilStage(Stage::Preview);
        std::vector<Ref<Timekeeper>> keepers;
        for (const auto& device : party.Devices()) {
            // The keepers are made during the preview, before play begins, or they would miss the
            // start.
            device.Do([&] { keepers.emplace_back(CreateObject("keeper").Add<Timekeeper>()); });
        }
        party.RunUntilPlaying();
        party.Run(0.5);
        // Half a second into a match of four, 3.5 s are left, and the display rounds that up.
        EXPECT_TRUE(party.Client(0).Do([] { return static_cast<bool>(FindTarget("00:04")); }));
        party.RunUntilStage(Stage::Board);
        for (const auto& keeper : keepers) {
            // Exactly two entries mean one start and one end on each device; a repeated call would
            // add a third.
            ASSERT_EQ(keeper->times.size(), 2u);
            // Four seconds on the clock, and the news of the end takes one more.
            EXPECT_NEAR(keeper->times[1] - keeper->times[0], 5, 0.1);
        }
    }
}

TEST(Match, RanksByScoreAndEqualsInTheOrderTheyJoined) {
    Party party{TinySeries(1, {.clients = 1, .bots = 2})};
    party.RunUntilPlaying();
    const auto ids = party.Server().Do([] {
        const auto players = Participants();
        // Two players tie at 10 and the first keeps the lower score. First, second and third place
        // bring 13, 8 and 5 points, so of the two equals the one listed earlier gets 13.
        players[1]->visualScore = players[2]->visualScore = 10;
        return std::array<PlayerId, 3>{players[0]->uniquePlayerId, players[1]->uniquePlayerId,
                                       players[2]->uniquePlayerId};
    });
    party.RunUntilEndBoard();
    const PointsMap points = Party::Points(party.Client(0));
    EXPECT_THAT((std::array{points.at(ids[0]), points.at(ids[1]), points.at(ids[2])}), ElementsAre(5, 13, 8));
}

// RankBy receives just these entries and a key, yet returns ids, so the field has to keep the name
// uniquePlayerId.
struct Entry {
    PlayerId uniquePlayerId;
    float score;
    float seconds;
};

TEST(Ranking, EqualsKeepTheirJoinOrderOrShareAPlaceUnlessTheKeyBreaksTheTie) {
    const std::array entries{Entry{1, 5, 0}, Entry{2, 9, 3}, Entry{3, 5, 1}, Entry{4, 9, 2}, Entry{5, 1, 0}};
    // These point into the array above, which must live as long as they are used.
    std::vector<const Entry*> joined;
    joined.reserve(entries.size());
    for (const Entry& entry : entries) joined.push_back(&entry);
    const auto byScore = &Entry::score;
    // The time is negated because the higher key wins: at a score of 9, -2 beats -3 and entry 4
    // goes ahead of entry 2.
    const auto quickerFirst = [](const Entry& entry) { return std::pair(entry.score, -entry.seconds); };
    using testing::Pair;

    EXPECT_THAT(RankBy(joined, byScore), ElementsAre(Pair(2, 13), Pair(4, 8), Pair(1, 5), Pair(3, 3), Pair(5, 2)));
    // Entries that share a place do not use up the next one: two get 13, the next two 8, and the
    // last gets 5, not 2.
    EXPECT_THAT(RankBy(joined, byScore, Ties::SharePlace),
                ElementsAre(Pair(2, 13), Pair(4, 13), Pair(1, 8), Pair(3, 8), Pair(5, 5)));
    EXPECT_THAT(RankBy(joined, quickerFirst, Ties::SharePlace),
                ElementsAre(Pair(4, 13), Pair(2, 8), Pair(1, 5), Pair(3, 3), Pair(5, 2)));
}

TEST(Match, ALeaverDoesNotStallTheOthersAndALonePlayersMatchEndsUnplayed) {
    Party party{TinySeries(2, {.clients = 2, .bots = 0})};
    party.RunUntilPlaying();
    party.Client(1).Kill();
    party.RunUntilEndBoard();
    // The series has two games, but the second has one player left and is never played, hence a
    // single start in the log. That player still gets the 13 points of a first place for each
    // game, 26 together.
    EXPECT_EQ(party.Client(0).Logged("Game Session Start!"), 1);
    EXPECT_EQ(Party::Points(party.Client(0)).at(party.Client(0).Do([] {
        return VadedNetworkManager::Instance()->uniqLocalPlayerId;
    })),
              26);
}

TEST(Match, StartsWithoutALateLoaderWhoIsThenCaughtUp) {
    Party party{TinySeries(1, {.clients = 2})};
    party.RunUntilStage(Stage::Loading);
    party.Client(1).Pause();
    party.RunUntilPlaying();
    // Gives the match time enough to be still running when the paused client comes back.
    party.Server().Do([] { FindComponent<CountDownClockController>()->currentTime = 60; });
    party.Client(1).Resume();
    party.RunUntilPlaying();
    for (const auto& device : party.Devices()) EXPECT_EQ(device.Do(Participants).size(), 6u) << device.Name();
    party.RunUntilEndBoard();
    EXPECT_EQ(Party::Points(party.Client(1)).size(), 6u);
}

TEST(Match, AClientCannotTakeAnothersIdOrCharacterOrEndTheGame) {
    Party party{TinySeries(1, {.clients = 2})};
    party.RunUntilPlaying();
    const PlayerId victim = party.Client(0).Do(MyId), cheat = party.Client(1).Do(MyId);
    // Asks for another player's id, for that player's character, for a replay and for the end of
    // the game. The server must grant none of them.
    party.Client(1).Do([&] {
        const auto me = GlobalGameManager::LocalPlayerController();
        me->CmdSetNameAndUniqueId("Mallory", victim);
        me->RequestAuthority(GlobalGameManager::RoomController()->FindParticipant(victim)->Self());
        me->CmdReplay();
        NetworkClient::Instance().Send(EndGameMessage{});
    });
    // Time for the requests to reach the server and for any effect to come back.
    party.Run(1);
    EXPECT_EQ(party.Client(1).Do(MyId), cheat);
    party.Client(0).Do([] {
        EXPECT_TRUE(GlobalGameManager::LocalPlayerController()->HasAuthority());
        EXPECT_EQ(GlobalGameManager::GameController()->Phase(), MatchPhase::Playing);
    });
}

TEST(Spectating, FollowsThoseStillPlayingAndMovesOnFromALeaver) {
    Party party{TinySeries(1, {.clients = 3, .bots = 1})};
    party.RunUntilPlaying();
    // Gives 0 when the camera follows nobody, a value that the later checks rule out.
    const auto followed = [&] {
        return party.Client(0).Do([]() -> PlayerId {
            const auto target = FindComponent<CameraFollow>()->target;
            return target ? target->Require<BasePlayerController>().uniquePlayerId.Get() : 0;
        });
    };
    const PlayerId me = party.Client(0).Do(MyId);
    party.Server().Do([&] {
        // The finished player is set on the server, and the longer clock keeps the match going
        // while the spectator looks on.
        FindComponent<CountDownClockController>()->currentTime = 60;
        GlobalGameManager::RoomController()->FindParticipant(me)->isPlayerFinish = true;
    });
    party.Client(0).Do([] { GlobalGameManager::GameController()->StartSpectatingMode(); });
    party.Run(2.5);
    ASSERT_EQ(followed(), party.Client(1).Do(MyId));

    party.Client(1).Kill();
    party.Run(0.5);
    // Which of the others comes next is left open; it just must not be nobody or the spectator.
    EXPECT_NE(followed(), 0u);
    EXPECT_NE(followed(), me);
    party.Client(0).Do([] { EXPECT_TRUE(FindTarget("3/3")); });
}

}  // namespace
}  // namespace game::core
