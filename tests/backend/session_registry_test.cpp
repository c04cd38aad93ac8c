// The registry that the nodes of several hosts share, on the test run's PostgreSQL server.
#include <thread>

#include <gmock/gmock.h>

#include "backend/backend.h"
#include "support/test_postgres.h"

namespace backend {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SessionRegistryTest : public testing::Test {
protected:
    // The database member is built before this runs. Skipping here keeps the test body from
    // starting, which is why Open and the tests use the database without checking it.
    void SetUp() override {
        if (!database) GTEST_SKIP() << "The registry of several hosts lives on a PostgreSQL server, and none is given";
    }

    // Each call gives a registry of its own on the same database, so two of them in one test act
    // as two nodes. The default of 60 seconds is far longer than a test takes, so no host falls
    // silent by accident.
    std::shared_ptr<SessionRegistry> Open(double silentAfter = 60) const {
        return OpenPostgresRegistry(database->Connection(), silentAfter);
    }

    // The private data is filled in so that tests can see it while a placement waits and see it
    // gone once settled.
    static SharedPlacement Placement(const std::string& id) {
        return {.id = id,
                .requester = "10.0.1.1",
                .alias = "alias",
                .request = {.placementId = id, .maxPlayers = 6, .data = "room", .privateData = "password"}};
    }

    // Adds a placement and places it.
    std::optional<std::string> Place(SessionRegistry& on, const std::string& id) const {
        on.Add(Placement(id));
        return on.Place(id);
    }

    std::optional<support::TestDatabase> database = support::TestDatabaseIfAny();
};

// Placing takes a slot and adds to the load at once, without a new report. Room p1 goes to c,
// which then has load 2 and one slot; p2 goes to a, using its only slot; p3 takes the last slot of
// c. Host b has the lowest load throughout but no slot, so p4 gets no host.
TEST_F(SessionRegistryTest, PlacesOnTheLeastLoadedHostThatHasAFreeSlot) {
    const auto registry = Open();
    registry->Report({.host = "a", .address = "10.0.0.1", .freeSlots = 1, .load = 2});
    registry->Report({.host = "b", .address = "10.0.0.2", .freeSlots = 0, .load = 0});
    registry->Report({.host = "c", .address = "10.0.0.3", .freeSlots = 2, .load = 1});

    EXPECT_EQ(Place(*registry, "p1"), "c");
    EXPECT_EQ(Place(*registry, "p2"), "a");  // as loaded as c now, and first by name
    EXPECT_EQ(Place(*registry, "p3"), "c");
    EXPECT_EQ(Place(*registry, "p4"), std::nullopt);  // every slot is taken
    EXPECT_EQ(registry->Place("p1"), std::nullopt);   // placed already

    std::vector<std::string> onC;
    for (const auto& each : registry->Waiting("c")) onC.push_back(each.id);
    EXPECT_THAT(onC, ElementsAre("p1", "p3"));
    // A placement that found no host stays in the registry under no host, which is why p4 can be
    // placed further down without being added again.
    ASSERT_EQ(registry->Waiting(std::nullopt).size(), 1);
    EXPECT_EQ(registry->Waiting(std::nullopt).front().request.privateData, "password");

    // The next report says what the host really runs.
    registry->Report({.host = "b", .address = "10.0.0.2", .freeSlots = 1, .load = 0});
    EXPECT_EQ(registry->Place("p4"), "b");
}

// Host a has the lower load, 0 against 3, so b is the answer only because the row of a is locked.
TEST_F(SessionRegistryTest, PassesOverAHostThatAnotherNodeIsPlacingOn) {
    const auto registry = Open();
    registry->Report({.host = "a", .freeSlots = 5, .load = 0});
    registry->Report({.host = "b", .freeSlots = 5, .load = 3});

    // Another node holds a's row for a while, as it would in the middle of taking its slot.
    std::jthread other([&] {
        database->Column("SELECT pg_sleep(3) FROM (SELECT host FROM fleet_hosts WHERE host = 'a' FOR UPDATE) AS held");
    });
    // Waits until the server shows the sleeping query as running. The pattern is matched from the
    // start of the text, so this query, which begins with SELECT 1, does not find itself.
    while (database
               ->Column("SELECT 1 FROM pg_stat_activity WHERE datname = current_database() "
                        "AND state = 'active' AND query LIKE 'SELECT pg_sleep(3)%'")
               .empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A query counts as active slightly before it holds its row lock, so it gets a moment more.
    // About 2.8 of its 3 seconds then remain, and a Place that waited for the lock would overrun
    // the 2 seconds allowed below.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Place(*registry, "p1"), "b");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << "it waited for the lock";
}

// The silence is long enough that a busy machine, which may hold the test back for a second, never silences the host
// that has just reported.
TEST_F(SessionRegistryTest, TakesOutASilentHostWithItsSessionsAndPlacesItsWaitingRoomsElsewhere) {
    const auto registry = Open(2);
    const HostReport a{.host = "a", .address = "10.0.0.1", .freeSlots = 2};
    // True means that the registry did not know the host, false that it did. The last line relies
    // on this after a has been taken out.
    EXPECT_TRUE(registry->Report(a));
    EXPECT_FALSE(registry->Report(a));
    ASSERT_EQ(Place(*registry, "p1"), "a");
    registry->Publish({.id = "s1", .ipAddress = "10.0.0.1", .port = 7777}, "alias", "a");
    registry->Publish({.id = "s2", .ipAddress = "10.0.0.2", .port = 7777}, "alias", "b");
    EXPECT_EQ(registry->Sessions("alias").size(), 2);
    EXPECT_THAT(registry->TakeOutSilentHosts(), IsEmpty());

    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    // Reported after the sleep, so that only a has been silent for more than 2 seconds. It also
    // offers the slot that p1 moves to.
    registry->Report({.host = "b", .address = "10.0.0.2", .freeSlots = 2});
    EXPECT_THAT(registry->TakeOutSilentHosts(), ElementsAre("a"));

    EXPECT_EQ(registry->Session("s1"), std::nullopt);
    ASSERT_TRUE(registry->Session("s2"));
    EXPECT_EQ(registry->Session("s2")->ipAddress, "10.0.0.2");
    // Taking out a has put p1 back among the rooms without a host, so it is placed again without a
    // second Add.
    ASSERT_EQ(registry->Waiting(std::nullopt).size(), 1);
    EXPECT_EQ(registry->Place("p1"), "b");
    EXPECT_TRUE(registry->Report(a)) << "a host that comes back must publish its sessions again";
}

// Two registries stand for two nodes, and what one writes binds the other. The first Settle wins:
// the later cancellation returns false and leaves the status and session as they were.
TEST_F(SessionRegistryTest, SettlesAPlacementOnceAndForgetsItsPrivateData) {
    const auto registry = Open();
    const auto other = Open();  // another node
    registry->Add(Placement("p1"));
    EXPECT_THROW(other->Add(Placement("p1")), Failure);

    const SessionPlacement fulfilled{.status = PlacementStatus::FULFILLED, .session = GameSession{.id = "s1"}};
    EXPECT_TRUE(other->Settle("p1", fulfilled));
    EXPECT_FALSE(registry->Settle("p1", {.status = PlacementStatus::CANCELLED}));

    const auto found = registry->Find("p1");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->placement.status, PlacementStatus::FULFILLED);
    EXPECT_EQ(found->placement.session->id, "s1");
    EXPECT_EQ(found->requester, "10.0.1.1");
    EXPECT_EQ(found->request.data, "room");
    // Only the private data is blanked; the requester and the ordinary data can still be read
    // after settling.
    EXPECT_EQ(found->request.privateData, "");
    EXPECT_THAT(registry->Waiting(std::nullopt), IsEmpty());
    EXPECT_EQ(registry->Find("p2"), std::nullopt);
}

}  // namespace
}  // namespace backend
