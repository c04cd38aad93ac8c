/*
 * Plays whole sessions with a server and several phones in one process, and checks who may start,
 * join, replay or be sent home. A Party advances them all together, and code meant for one device
 * runs inside its Do, where Instance() is that device's own. The tests bring the party to a stage,
 * let a phone act or be killed, run on for a while and then read seats, stages and reasons. Time
 * passes only through the party's run calls, so an action shows its effect after the next one.
 */
#include <gmock/gmock.h>

#include "game/data/account/firebase_player.h"
#include "game/room/fake/fake_list_room_manager.h"
#include "game/room/lobby/room_panel_controller.h"
#include "game/room/session/connect_time_counter_helper.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/ui/probe.h"
#include "support/party.h"

namespace game::room {
namespace {

using support::Party;
using support::Stage;
using support::TinySeries;

// The lambda returns by value, so callers get a copy of the list as it was at that moment, and
// must ask again after running on.
std::vector<RoomSlotData> Seats(const Device& device) {
    return device.Do([] { return RoomPanelController::Instance()->listRoomSlotData.listData; });
}

BackToHomeReason ReasonOf(const Device& phone) {
    return phone.Do([] { return VadedNetworkManager::Instance()->backToHomeReason; });
}

void Replay(const Device& phone) {
    phone.Do([] { VadedNetworkManager::Instance()->Replay(); });
}

TEST(Room, OnlyTheFirstSeatStartsTheSeriesAndNobodyJoinsItAfterwards) {
    Party party{TinySeries(1, {.clients = 2, .bots = 0})};
    party.RunUntilSeated();
    // The second client asks to start, and the server has to be in the waiting room still, three
    // seconds later.
    party.Client(1).Do([] { NetworkClient::Instance().Send(StartGameMessage{}); });
    party.Run(3);
    EXPECT_EQ(Party::StageOf(party.Server()), Stage::WaitingRoom);

    party.Client(0).Do([] {
        // Sent twice without a run in between, so the stamina of 18 checked below is what remains
        // after a doubled start.
        for (int press = 0; press < 2; ++press) NetworkClient::Instance().Send(StartGameMessage{});
    });
    party.Run(0.1);
    // Joins a tenth of a second after the start, when the series has only just begun.
    Device& latecomer = party.AddPhone();
    party.Join(latecomer);
    party.Run(3);
    EXPECT_EQ(party.Client(0).Do([] { return FirebasePlayer::Instance().GetCurrStamina(); }), 18);
    EXPECT_TRUE(latecomer.Do([] { return static_cast<bool>(FindTarget("Connection error, please try again!")); }));
}

TEST(Room, BotsFillAPublicRoomAndStartItWhenTheHostLeaves) {
    Party party{TinySeries(1, {.clients = 1, .bots = 1})};
    party.RunUntilSeated();
    Device& second = party.AddPhone();
    party.Join(second);
    // Long enough for bots to take the seats that the two people leave free. A full room still
    // waits while its host is there.
    party.Run(90);
    EXPECT_EQ(Seats(second).size(), 6u);
    EXPECT_EQ(Party::StageOf(second), Stage::WaitingRoom);

    party.Client(0).Kill();
    party.Run(1);
    // With the host gone the first seat belongs to a bot, which is host now and starts the match
    // without a press.
    EXPECT_TRUE(Seats(second).front().isBot && Seats(second).front().isHost);
    EXPECT_TRUE(party.RunUntil([&] { return Party::StageOf(second) == Stage::Match; }));
}

TEST(Room, TheServerEndsWithItsLastPlayerAndPlayersGoHomeWithTheirServer) {
    Party abandoned{TinySeries(1, {.clients = 1})};
    abandoned.RunUntilPlaying();
    abandoned.Client(0).Kill();
    EXPECT_TRUE(abandoned.RunUntil([&] { return !abandoned.Server().IsAlive(); }, 1));

    Party orphaned{TinySeries(1, {.clients = 1})};
    // The server is killed while the client is loading, so going home has to work outside a
    // running match too.
    orphaned.RunUntilStage(Stage::Loading);
    orphaned.Server().Kill();
    orphaned.Run(3);
    EXPECT_EQ(Party::StageOf(orphaned.Client(0)), Stage::Home);
    EXPECT_EQ(ReasonOf(orphaned.Client(0)), BackToHomeReason::UNKNOW);
}

TEST(Replay, TheSamePeoplePlayAgainAndTheRoomDoesNotGrow) {
    // Covers a party with no extra clients and one with two, since Client(0) is used in both.
    for (const int clients : {0, 2}) {
        Party party{TinySeries(1, {.clients = clients})};
        std::vector<int> objects;
        for (int series = 0; series < 3; ++series) {
            party.RunUntilPlaying();
            // Counted at the same point of each series, so objects left over from an earlier one
            // would make a later count larger.
            objects.push_back(party.Server().Do([] { return WorldRoot().Child(0).ChildCount(); }));
            party.RunUntilEndBoard();
            EXPECT_EQ(Party::Points(party.Client(0)).begin()->second, 13);
            for (const Device* phone : party.Clients()) Replay(*phone);
            party.RunUntilStage(Stage::WaitingRoom);
            // Gives the room time to fill up to six again. Leftover seats from the last series
            // would show as more.
            party.Run(10);
            EXPECT_EQ(Seats(party.Client(0)).size(), 6u);
        }
        EXPECT_THAT(objects, testing::Each(objects.front()));
    }
}

TEST(Replay, TellsWhyItCannot) {
    Party party{TinySeries(1, {.clients = 3})};
    party.RunUntilEndBoard();
    // Has to be set before the replay is asked for, as that is when 1 turns out to be too little.
    party.Client(1).Do([] { FirebasePlayer::Instance().SetCurrStamina(1); });
    Replay(party.Client(0));
    Replay(party.Client(1));
    party.Run(8);
    // The first client's replay has opened the room again by now. It starts before the third
    // client asks, so that one finds no room to enter.
    ASSERT_TRUE(party.PressStart());
    party.Run(3);
    Replay(party.Client(2));
    party.Run(1);
    EXPECT_EQ(ReasonOf(party.Client(1)), BackToHomeReason::NOT_ENOUGH_STAMINA);
    EXPECT_EQ(ReasonOf(party.Client(2)), BackToHomeReason::CANT_CONNECT_TO_ROOM);
    EXPECT_EQ(Party::StageOf(party.Client(2)), Stage::Home);
}

TEST(Watchdog, GivingUpAlsoStopsTheRetries) {
    Party party{TinySeries(1)};
    Device& phone = party.AddPhone();
    phone.Do([] {
        // The join keeps retrying by itself, and the counter started next gives up after 5
        // seconds.
        VadedNetworkManager::Instance()->JoinOnPort("localhost", 9, true);
        ConnectTimeCounterHelper::Instance().StartConnect("room-9", 5, ConnectType::JOIN_ROOM);
    });
    party.Run(5.5);
    // Read half a second after the limit. The same count 5 seconds later shows that the retries
    // ended with the counter.
    const int retries = phone.Logged("Retry to connect");
    EXPECT_GE(retries, 4);
    party.Run(5);
    EXPECT_EQ(phone.Logged("Retry to connect"), retries);
    phone.Do([] {
        EXPECT_TRUE(FindTarget("Unable to join this room!"));
        EXPECT_TRUE(ConnectTimeCounterHelper::Instance().CouldNotConnectTo("room-9"));
    });
}

TEST(FakeRoom, AlwaysHasAFreeSeatAndOnceJoinedFillsAndStartsByItself) {
    Party party{TinySeries(1)};
    Device& phone = party.AddPhone();
    // Looks once a second for 40 seconds, since the listed rooms change over time and each look
    // must find a free seat in all of them.
    for (int look = 0; look < 40; ++look, party.Run(1)) {
        for (const GameContainer& room : phone.Do([] { return FakeListRoomManager::Instance().listFakeRoom; })) {
            ASSERT_LT(room.currentPlayers, room.maxPlayers);
            ASSERT_EQ(room.gameString, "");
        }
    }

    // Copied before joining, so the player count is the one from the list and the checks below can
    // build on it.
    const GameContainer room = phone.Do([] { return FakeListRoomManager::Instance().GetRandomRoom().value(); });
    phone.Do([&] { FakeListRoomManager::Join(room); });
    party.Run(1);
    // Joining adds one seat to those listed: the host of the list is in front and the player, the
    // one who is no bot, at the back.
    ASSERT_EQ(std::ssize(Seats(phone)), room.currentPlayers + 1);
    EXPECT_EQ(Seats(phone).front().characterName, room.hostName);
    EXPECT_FALSE(Seats(phone).back().isBot);
    // Nobody presses start here, so the room has to fill, start and finish by itself within 120
    // seconds.
    ASSERT_TRUE(party.RunUntil([&] { return Party::StageOf(phone) == Stage::EndBoard; }, 120));
    EXPECT_EQ(std::ssize(Party::Points(phone)), room.maxPlayers);
}

}  // namespace
}  // namespace game::room
