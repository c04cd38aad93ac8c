// What the services rely on of a store, on whichever store the tests run.
#include <thread>

#include <gmock/gmock.h>

#include "backend/backend.h"
#include "support/test_device.h"
#include "support/test_postgres.h"

namespace backend {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class StoreTest : public testing::Test {
protected:
    std::unique_ptr<Store> Open() const {
        return OpenStore(
            {.storeFile = folder.Path() / "store.sqlite", .postgres = database ? database->Connection() : ""});
    }

    static std::vector<std::pair<std::string, std::string>> List(const std::function<void(const Store::Visit&)>& walk) {
        std::vector<std::pair<std::string, std::string>> rows;
        walk([&](std::string_view key, std::string_view json) { rows.emplace_back(key, json); });
        return rows;
    }

    TempFolder folder;
    std::optional<TestDatabase> database = TestDatabaseIfAny();
    std::unique_ptr<Store> store = Open();
};

TEST_F(StoreTest, KeepsWhatIsCommittedAndForgetsWhatIsRolledBack) {
    store->Put("users", "a", R"({"n":1})", std::nullopt);
    EXPECT_TRUE(store->HasChanges());
    EXPECT_EQ(store->Get("users", "a"), R"({"n":1})");  // seen at once, before the commit
    store->Commit();
    EXPECT_FALSE(store->HasChanges());

    store->Put("users", "a", R"({"n":2})", std::nullopt);
    store->Put("users", "b", "{}", std::nullopt);
    store->Remove("users", "missing");
    store->RollBack();
    EXPECT_FALSE(store->HasChanges());
    EXPECT_EQ(store->Get("users", "a"), R"({"n":1})");
    EXPECT_EQ(store->Get("users", "b"), std::nullopt);

    store->Remove("users", "a");
    store->Put("users", "c", "\"é\"", std::nullopt);
    store->Commit();
    store.reset();
    store = Open();
    EXPECT_EQ(store->Get("users", "a"), std::nullopt);
    EXPECT_EQ(store->Get("users", "c"), "\"é\"");
}

TEST_F(StoreTest, ListsByKeyBytesAndRanksFromTheTop) {
    for (const char* key : {"b", "B", "a", "\xc3\xa4", "a0"}) store->Put("list", key, fmt::format("\"{}\"", key), {});
    store->Put("other", "0", "0", std::nullopt);
    for (const auto& [key, rank] : std::vector<std::pair<std::string, std::optional<std::int64_t>>>{
             {"low", -5}, {"tie1", 10}, {"tie2", 10}, {"top", 1'000'000'000'000}, {"unranked", std::nullopt}}) {
        store->Put("scores", key, "{}", rank);
    }
    store->Commit();

    const auto keys = [](const std::vector<std::pair<std::string, std::string>>& rows) {
        std::vector<std::string> names;
        names.reserve(rows.size());
        for (const auto& row : rows) names.push_back(row.first);
        return names;
    };
    EXPECT_THAT(keys(List([&](const auto& visit) { store->ForEach("list", visit); })),
                ElementsAre("B", "a", "a0", "b", "\xc3\xa4"));
    EXPECT_THAT(List([&](const auto& visit) { store->ForEach("other", visit); }), ElementsAre(Pair("0", "0")));
    EXPECT_THAT(keys(List([&](const auto& visit) { store->ForEachHighest("scores", 3, visit); })),
                ElementsAre("top", "tie2", "tie1"));
    EXPECT_THAT(keys(List([&](const auto& visit) { store->ForEachHighest("scores", 10, visit); })),
                ElementsAre("top", "tie2", "tie1", "low"));

    // A record that loses its rank leaves the ranking.
    store->Put("scores", "top", "{}", std::nullopt);
    EXPECT_THAT(keys(List([&](const auto& visit) { store->ForEachHighest("scores", 1, visit); })), ElementsAre("tie2"));
}

TEST_F(StoreTest, FindsCollectionsByPrefix) {
    for (const char* collection : {"friends/a", "friends/b", "friendship", "fri", "users"}) {
        store->Put(collection, "k", "{}", std::nullopt);
    }
    store->Put("friends/a", "k2", "{}", std::nullopt);
    EXPECT_THAT(store->CollectionsStartingWith("friends/"), ElementsAre("friends/a", "friends/b"));
    EXPECT_THAT(store->CollectionsStartingWith("zzz"), testing::IsEmpty());
}

// What is read ahead stands in for the store until the commit, behind the transaction's own changes, also those that
// have already been sent to a server.
TEST_F(StoreTest, ReadingAheadNeverHidesAChange) {
    store->Put("users", "a", "1", std::nullopt);
    store->Put("users", "b", "2", std::nullopt);
    store->Commit();

    const std::vector<Store::Place> places{{"users", "a"}, {"users", "b"}, {"users", "missing"}, {"users", "a"}};
    store->ReadAhead(places);
    EXPECT_EQ(store->Get("users", "a"), "1");
    EXPECT_EQ(store->Get("users", "missing"), std::nullopt);
    store->Put("users", "a", "3", std::nullopt);
    store->Remove("users", "b");
    store->Put("users", "missing", "4", std::nullopt);
    EXPECT_EQ(store->Get("users", "a"), "3");
    const auto all = [&] { return List([&](const auto& visit) { store->ForEach("users", visit); }); };
    EXPECT_THAT(all(), ElementsAre(Pair("a", "3"), Pair("missing", "4")));  // sends the changes to a server
    EXPECT_EQ(store->Get("users", "a"), "3");
    EXPECT_EQ(store->Get("users", "b"), std::nullopt);
    EXPECT_EQ(store->Get("users", "missing"), "4");
    store->Commit();

    // After a commit or a rollback, what another connection committed is seen.
    store->ReadAhead(places);
    const std::unique_ptr<Store> other = Open();
    other->Put("users", "a", "5", std::nullopt);
    other->Commit();
    store->RollBack();
    EXPECT_EQ(store->Get("users", "a"), "5");
    store->ReadAhead(places);
    other->Put("users", "a", "6", std::nullopt);
    other->Commit();
    store->Commit();
    EXPECT_EQ(store->Get("users", "a"), "6");
}

// Collections listed ahead, one of them empty and one changed since, list as they would have.
TEST_F(StoreTest, ListingAheadNeverHidesAChange) {
    store->Put("a", "1", "1", std::nullopt);
    store->Put("a", "2", "2", std::nullopt);
    store->Put("b", "1", "3", std::nullopt);
    store->Put("ab", "1", "4", std::nullopt);
    store->Commit();
    const auto list = [&](const char* collection) {
        return List([&](const auto& visit) { store->ForEach(collection, visit); });
    };

    const std::vector<std::string> collections{"a", "b", "empty", "a"};
    store->ListAhead(collections);
    EXPECT_EQ(store->Get("b", "1"), "3");  // a store on a server lists them with this read
    EXPECT_THAT(list("a"), ElementsAre(Pair("1", "1"), Pair("2", "2")));
    EXPECT_THAT(list("empty"), IsEmpty());
    store->Remove("b", "1");
    store->Put("empty", "1", "5", std::nullopt);
    EXPECT_THAT(list("b"), IsEmpty());
    EXPECT_THAT(list("empty"), ElementsAre(Pair("1", "5")));
    EXPECT_THAT(list("ab"), ElementsAre(Pair("1", "4")));
    store->Commit();

    // After a commit, what another connection committed is seen.
    store->ListAhead(collections);
    const std::unique_ptr<Store> other = Open();
    other->Put("a", "3", "6", std::nullopt);
    other->Commit();
    store->Commit();
    EXPECT_THAT(list("a"), ElementsAre(Pair("1", "1"), Pair("2", "2"), Pair("3", "6")));
}

// The next transaction reads a commit in flight as made, and a query of the server waits for it.
TEST_F(StoreTest, ACommitInFlightIsReadAsMadeAndHeldOrLostWhole) {
    store->Put("users", "a", "1", std::nullopt);
    store->Put("users", "gone", "0", std::nullopt);
    store->Commit();
    store->Put("users", "a", "2", std::nullopt);
    store->Remove("users", "gone");
    store->Put("users", "b", "3", std::nullopt);
    store->StartCommit();
    EXPECT_FALSE(store->HasChanges());
    const std::vector<Store::Place> places{{"users", "a"}, {"users", "gone"}, {"users", "b"}};
    store->ReadAhead(places);
    EXPECT_EQ(store->Get("users", "a"), "2");
    EXPECT_EQ(store->Get("users", "gone"), std::nullopt);
    store->Put("users", "c", "4", std::nullopt);
    EXPECT_THAT(List([&](const auto& visit) { store->ForEach("users", visit); }),
                ElementsAre(Pair("a", "2"), Pair("b", "3"), Pair("c", "4")));
    store->FinishCommit();
    store->StartCommit();
    store->FinishCommit();
    store.reset();
    store = Open();
    EXPECT_EQ(store->Get("users", "a"), "2");
    EXPECT_EQ(store->Get("users", "c"), "4");
    EXPECT_EQ(store->Get("users", "gone"), std::nullopt);
    if (!database) return;  // the file holds any text, and its commits are never in flight

    store->Put("users", "a", "5", std::nullopt);
    store->Put("users", "refused", std::string("\"a\0b\"", 5), std::nullopt);
    EXPECT_TRUE(store->StartCommit());
    EXPECT_EQ(store->Get("users", "a"), "5");
    store->Put("users", "after", "6", std::nullopt);
    EXPECT_THROW(store->FinishCommit(), Failure);
    store->RollBack();
    EXPECT_EQ(store->Get("users", "a"), "2");
    EXPECT_EQ(store->Get("users", "after"), std::nullopt);
    store->Put("users", "d", "7", std::nullopt);
    EXPECT_TRUE(store->StartCommit());
    store->FinishCommit();
    EXPECT_EQ(Open()->Get("users", "d"), "7");
}

// Text that the server cannot hold makes its statement fail, after the transaction has begun there and before its end.
TEST_F(StoreTest, AStatementThatTheServerRefusesFailsTheWholeCommitAndTheStoreGoesOn) {
    if (!database) GTEST_SKIP() << "the file holds any text";
    store->Put("users", "kept", "1", std::nullopt);
    store->Commit();

    store->Put("users", "a", "2", std::nullopt);
    store->Announce("news of it");
    store->Put("users", "b", std::string("\"a\0b\"", 5), std::nullopt);
    EXPECT_THROW(store->Commit(), Failure);
    store->RollBack();
    EXPECT_EQ(store->Get("users", "a"), std::nullopt);
    EXPECT_EQ(database->Column("SELECT count(*) FROM news"), std::vector<std::string>{"0"});

    store->Put("users", "a", "3", std::nullopt);
    store->Commit();
    EXPECT_EQ(store->Get("users", "a"), "3");
    EXPECT_EQ(store->Get("users", "kept"), "1");
}

// What the server had begun is lost with the connection; what it had not yet seen goes on a new one.
TEST_F(StoreTest, AServerThatDropsTheConnectionFailsTheOpenWriteAndServesTheNext) {
    if (!database) GTEST_SKIP() << "only a store on a server has a connection to lose";
    // And waits until they are gone, as they are long since when the server comes back after a restart.
    const auto dropEveryConnection = [&] {
        constexpr char kOthers[] =
            "FROM pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid()";
        database->Column(fmt::format("SELECT pg_terminate_backend(pid) {}", kOthers));
        while (database->Column(fmt::format("SELECT count(*) {}", kOthers)).at(0) != "0") {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };
    store->Put("users", "kept", "1", std::nullopt);
    store->Commit();

    store->Put("users", "lost", "2", std::nullopt);
    // A query of the collection sends the change, and so begins the transaction on the server.
    List([&](const auto& visit) { store->ForEach("users", visit); });
    dropEveryConnection();
    EXPECT_THROW(
        {
            store->Put("users", "lost2", "3", std::nullopt);
            store->Commit();
        },
        Failure);
    store->RollBack();
    EXPECT_FALSE(store->HasChanges());

    // Both connections lie idle as the server drops them, as they do when it restarts.
    dropEveryConnection();
    EXPECT_EQ(store->Get("users", "kept"), "1");
    EXPECT_EQ(store->Get("users", "lost"), std::nullopt);
    dropEveryConnection();
    store->Put("users", "after", "4", std::nullopt);
    store->Commit();
    dropEveryConnection();
    store->Put("users", "later", "5", std::nullopt);
    EXPECT_TRUE(store->StartCommit());
    store->FinishCommit();
    EXPECT_EQ(Open()->Get("users", "after"), "4");
    EXPECT_EQ(Open()->Get("users", "later"), "5");
}

TEST_F(StoreTest, TheRankingComesFromAnIndex) {
    if (!database) GTEST_SKIP() << "the file store names its index in the query";
    for (int i = 0; i < 2000; ++i) store->Put(fmt::format("c{}", i % 20), std::to_string(i), "{}", i);
    store->Commit();
    database->Column("ANALYZE records");
    const std::vector<std::string> plan = database->Column(
        "EXPLAIN SELECT key, json FROM records WHERE collection = 'c3' AND rank IS NOT NULL "
        "ORDER BY rank DESC, key DESC LIMIT 10");
    EXPECT_THAT(plan, testing::Contains(testing::HasSubstr("Index Scan Backward using ranks")));
}

}  // namespace
}  // namespace backend
