/*
 * Checks the cloud database as a client sees it: reads, writes and listeners, the cache and write
 * queue that outlive a restart, and updates left for when the device goes. Most tests act on one
 * signed-in phone and compare what its listener saw with what the server holds. Time moves only
 * when the cluster is stepped or run, so a check made before that sees the state as a call left
 * it. Killing the server, pulling the cable and restarting the phone on the same folder produce
 * the interruptions.
 */
#include <gmock/gmock.h>

#include "platform/cloud/protocol/messages.h"
#include "support/cloud_test.h"

namespace platform::cloud {
namespace {

using namespace support;
using testing::ElementsAre;

class CloudDatabase : public CloudTest {
protected:
    // Drops the result, so the write is left in the queue and the test goes on without waiting for
    // an answer.
    void SetAndForget(const std::string& path, Json value) {
        phone->Do([&] { Database::Instance().Set(path, value); });
    }

    void RestartPhone() {
        phone->Kill();
        // The old device is not reused: the pointer moves to a new one on the same folder, which
        // is how the sign-in, cache and queue carry over.
        phone = &AddPhone(folder.Path());
    }

    // Members are initialised in the order they are declared, and each needs the one before: the
    // phone gives the id, and the id gives the path.
    net::Device* phone = &AddUser(folder.Path());
    const std::string id = IdOf(*phone);
    const std::string mine = "userDatas/usersActiveData/" + id;
};

TEST_F(CloudDatabase, OperationsApplyInOrderAndAbsenceIsNoFailure) {
    EXPECT_FALSE(Call(*phone, &Database::Get, mine)->Exists());

    SetAndForget(mine, R"({"coins": {"gold": 1}, "skins": [], "name": "Ann", "nothing": null})"_json);
    // Asked between two writes and not awaited here; it must see gold as 1 although the removal is
    // queued right behind it.
    const auto between = phone->Do([&] { return Database::Instance().Get(mine + "/coins/gold"); });
    SetAndForget(mine + "/coins/gold", nullptr);
    SetAndForget(mine + "/seen", ServerTimestamp());
    Json record = Call(*phone, &Database::Get, mine)->value;

    EXPECT_EQ(between.Result()->value, 1);
    EXPECT_NEAR(record["seen"].AsInteger(), UnixMilliseconds(cluster.clock->Utc()), 200);
    // The server's time cannot be known exactly, so it is checked with 200 ms of tolerance and
    // taken out before the exact comparison.
    record.Erase("seen");
    // Removing gold emptied coins, which then vanishes as well, and the null was never stored, but
    // the empty list stays.
    EXPECT_EQ(record, R"({"skins": [], "name": "Ann"})"_json);
}

TEST_F(CloudDatabase, AValueListenerHearsOfChangesAtAboveAndBelowItsPath) {
    const auto& seen = Watch(*phone, mine + "/coins");
    cluster.Run(0.2);
    for (const auto& [path, value] : Json::Members{{"/coins", R"({"gold": 1})"_json},
                                                   {"/coins/gems", 2},
                                                   {"/name", "beside it"},
                                                   {"", R"({"coins": 3})"_json},
                                                   {"", R"({"coins": 3, "same": true})"_json},
                                                   {"", nullptr}}) {
        server.Write(mine + path, value);
        cluster.Run(0.2);
    }
    // Six writes give four events after the initial absence: the change to the name and the
    // rewrite that leaves coins at 3 do not alter the value at this path.
    EXPECT_THAT(seen, ElementsAre(Json(), R"({"gold": 1})"_json, R"({"gold": 1, "gems": 2})"_json, 3, Json()));
}

TEST_F(CloudDatabase, AChildListenerReplaysThenFollowsAndResumesAfterAServerRestart) {
    const std::string friends = "friendData/" + id;
    server.Write(friends + "/ann/status", 0);
    std::vector<std::string> added;
    const Listener listener = phone->Do([&] {
        return Database::Instance().OnChildAdded(friends, this,
                                                 [&](const auto& child) { added.push_back(child->key); });
    });
    cluster.Run(0.2);
    // Ann has been replayed already, so a change inside her record is no addition.
    server.Write(friends + "/ann/status", 2);
    server.Write(friends + "/bob/status", 0);
    cluster.Run(0.2);
    server.Restart();
    // Added while the phone is still reconnecting, so cy has to be found on resuming, without ann
    // and bob being reported again.
    server.Write(friends + "/cy/status", 0);
    cluster.Run(2);
    server.Write(friends + "/di/status", 0);
    cluster.Run(0.2);

    server.Write(friends + "/too late/status", 0);
    // A single step leaves the news of this child on its way when the listener is removed, and it
    // must not be delivered any more.
    cluster.Step();
    listener.Remove();
    cluster.Run(1);
    EXPECT_THAT(added, ElementsAre("ann", "bob", "cy", "di"));
}

TEST_F(CloudDatabase, NothingIsDeliveredInsideACallOrToAnOwnerThatIsGone) {
    auto owner = std::make_unique<Referable>();
    int calls = 0;
    phone->Do([&] { Database::Instance().OnValue(mine, owner.get(), [&](const auto&) { ++calls; }); });
    cluster.Run(0.2);
    SetAndForget(mine, 1);
    // The one call is for the initial value. The phone's own write has been made, but its listener
    // is not called from inside Set.
    EXPECT_EQ(calls, 1);
    // The owner goes while that event is still pending, so it has to be dropped instead of
    // reaching a callback whose owner is gone.
    owner.reset();
    cluster.Run(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(CloudDatabase, AListenerSeesItsOwnWriteAtOnceAndItsUndoingIfItIsRefused) {
    const std::string score = "scores/scores_global/" + id + "/crown";
    const auto& seen = Watch(*phone, score);
    cluster.Run(0.2);
    EXPECT_EQ(Outcome(Call(*phone, &Database::Set, score, 5)), "ok");
    EXPECT_EQ(Outcome(Call(*phone, &Database::Set, score, "many")), "Denied");
    cluster.Step();
    // The refused "many" is shown at once, and when the refusal arrives the listener is given the
    // last accepted value, 5, again.
    EXPECT_THAT(seen, ElementsAre(Json(), 5, "many", 5));
}

TEST_F(CloudDatabase, ADeadLineIsNoticedAndWhatWasWrittenMeanwhileArrivesWithoutAFlicker) {
    std::vector<bool> states;
    phone->Do(
        [&] { Connection::Instance().onConnectedChanged.Subscribe(this, [&](bool up) { states.push_back(up); }); });
    const auto& seen = Watch(*phone, mine);
    cluster.Run(0.2);

    phone->PullCable();
    // The caller hears of a timeout, yet the listener keeps showing the 1 that was written.
    EXPECT_EQ(Outcome(Call(*phone, &Database::Set, mine, 1)), "Timeout");
    cluster.Run(15);
    SetAndForget(mine, 2);
    phone->PlugCable();
    cluster.Run(20);

    EXPECT_EQ(server.Read(mine), 2);
    // On reconnecting, the listener must not fall back to the server's older, empty value before
    // the 2 arrives.
    EXPECT_THAT(seen, ElementsAre(Json(), 1, 2));
    EXPECT_THAT(states, ElementsAre(false, true));
}

TEST_F(CloudDatabase, AnUpdateLeftForTheEndIsMadeWhenTheDeviceGoesWhateverCameBetween) {
    const std::string seen = mine + "/seen";
    const auto leave = [&](Json::Members words) {
        return Outcome(Call(*phone, &Database::UpdateOnDisconnect, std::move(words)));
    };
    EXPECT_EQ(leave({{"userDatas/usersActiveData/somebody", 1}}), "Denied");
    EXPECT_EQ(leave({{seen, ServerTimestamp()}}), "ok");
    // An empty update replaces the one before it, so nothing is left to be made when the phone
    // restarts.
    EXPECT_EQ(leave({}), "ok");
    RestartPhone();
    cluster.Run(1);
    EXPECT_EQ(server.Read(seen), Json());

    // It is left once there is a connection, and again after the server has forgotten it with the old one.
    RestartPhone();
    // The caller is told that there is no connection yet, but the update is kept and handed over
    // once there is one.
    EXPECT_EQ(leave({{seen, ServerTimestamp()}}), "Unavailable");
    cluster.Run(1);
    server.Restart();
    cluster.Run(5);
    const std::int64_t before = UnixMilliseconds(cluster.clock->Utc());
    phone->Kill();
    cluster.Run(1);
    // The server's restart lost the update, so a stamp from after the kill shows that the phone
    // had left it again on reconnecting.
    EXPECT_GE(server.Read(seen).AsInteger(), before);
}

TEST_F(CloudDatabase, TheCacheAndTheQueueSurviveARestartAndAbsenceIsNeverGuessed) {
    server.Write(mine, R"({"coin": 10, "gems": 1})"_json);
    // This read fills the cache that the restarted phone answers from.
    Call(*phone, &Database::Get, mine);
    server.Kill();
    SetAndForget(mine + "/coin", 25);
    cluster.Step();
    RestartPhone();

    const Json expected = R"({"coin": 25, "gems": 1})"_json;
    // The queued 25 is laid over the cached 10, while gems comes from the cache as it was.
    EXPECT_EQ(Call(*phone, &Database::Get, mine)->value, expected);
    // This path was never read, so the phone reports that it cannot tell instead of claiming that
    // there is nothing.
    EXPECT_EQ(Outcome(Call(*phone, &Database::Get, "userDatas/usersUnlockedDatas/" + id)), "Unavailable");
    const auto& seen = Watch(*phone, mine + "/coin");
    cluster.Run(3);
    EXPECT_THAT(seen, ElementsAre(25));

    server.Restart();
    cluster.Run(10);
    EXPECT_EQ(server.Read(mine), expected);

    // Once made, it is not made again.
    server.Write(mine + "/coin", 99);
    RestartPhone();
    // Had the queued write been sent a second time, it would have put 25 back.
    EXPECT_EQ(Call(*phone, &Database::Get, mine + "/coin")->value, 99);
}

TEST_F(CloudDatabase, SigningOutHidesTheCacheAndEndsListenersButKeepsEarlierWrites) {
    const auto& seen = Watch(*phone, mine);
    Call(*phone, &Database::Set, mine, 1);
    server.Kill();
    SetAndForget(mine, 2);
    phone->Do([] { Auth::Instance().SignOut(); });
    // The value is in the cache, but a signed-out phone may not be shown it.
    EXPECT_EQ(Outcome(Call(*phone, &Database::Get, mine)), "Unavailable");

    server.Restart();
    cluster.Run(10);
    // The 2 was queued before the sign-out, so it still goes out under the user who wrote it.
    EXPECT_EQ(server.Read(mine), 2);
    // The refusal is the last thing the listener records; the 2 that reaches the server afterwards
    // is not reported to it.
    EXPECT_EQ(seen.back(), "Denied");
}

TEST_F(CloudDatabase, GoingOfflineLetsTheLastWriteOutAndHoldsLaterOnes) {
    // All three calls are made in one go, with no time for the network in between, so the first
    // write is still unsent when the phone is told to go offline.
    phone->Do([&] {
        Database::Instance().Set(mine, "paused");
        Connection::Instance().GoOffline();
        Database::Instance().Set(mine, "later");
    });
    phone->Pause();
    cluster.Run(1);
    EXPECT_EQ(server.Read(mine), "paused");

    phone->Resume();
    cluster.Run(1);
    // Resuming the device does not reconnect by itself; the later write waits for GoOnline.
    EXPECT_EQ(server.Read(mine), "paused");
    phone->Do([] { Connection::Instance().GoOnline(); });
    cluster.Run(1);
    EXPECT_EQ(server.Read(mine), "later");
}

TEST_F(CloudDatabase, YearsWithoutAServerDoNotFillTheQueue) {
    net::Device& guest = AddPhone();
    server.Kill();
    const std::string row = "scores/scores_global/GuestWmtfBv6795/crown";
    for (int crown = 1; crown <= 1100; ++crown) {
        guest.Do([&] { Database::Instance().Set(row, crown); });
        cluster.clock->Advance(60);
        cluster.Step();
    }
    server.Restart();
    cluster.Run(10);
    // The newest value must win: a queue that filled up with the earlier writes to this row would
    // leave a smaller crown here.
    EXPECT_EQ(server.Read(row), 1100);
}

TEST_F(CloudDatabase, TheLastByChildComeInAscendingOrderWithTiesByKey) {
    for (const auto& [key, crown] : Json::Members{{"a", 7}, {"b", 100}, {"c", 7}, {"d", -3}, {"e", 9}, {"f", 50}}) {
        server.Write("scores/scores_global/" + key + "/crown", crown);
    }
    server.Write("scores/scores_global/b/crown", 8);
    server.Write("scores/scores_global/f", nullptr);
    server.Write("scores/scores_vn/other/crown", 1000);

    std::vector<std::string> keys;
    for (const Snapshot& row : Call(*phone, &Database::GetLast, "scores/scores_global", "crown", 4)->Children()) {
        keys.push_back(row.key);
    }
    // With b now at 8 and f removed, the order is d -3, a 7, c 7, b 8, e 9. The last four leave
    // out d, and a precedes c because equal crowns go by key.
    EXPECT_THAT(keys, ElementsAre("a", "c", "b", "e"));
    // The server accepts crown as a field to order by here, but not userName.
    EXPECT_EQ(Outcome(Call(*phone, &Database::GetLast, "scores/scores_global", "userName", 4)), "Invalid");
}

}  // namespace
}  // namespace platform::cloud
