/*
 * Drives a hub inside the test's own process: encoded frames go in through Receive or ReceiveAll,
 * and Commit stores their changes and hands back the answers and pushes that rested on them. The
 * fixture gives each test a writer that is not signed in, a signed-in listener on one room, and
 * "first" stored in that room. A test then queues frames, commits, and compares the ordered
 * outcomes with what the room holds. The store is a file, or a PostgreSQL database when one is
 * given, and some tests skip on one or the other.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "backend/backend.h"
#include "support/cloud_test.h"
#include "support/test_postgres.h"

namespace backend {
namespace {

using namespace support;
using testing::ElementsAre;

// The writer has no token, so its frames carry an empty one, and updates to a room are accepted
// all the same.
constexpr SessionId kWriter = 1;
constexpr SessionId kListener = 2;
constexpr char kRoom[] = "roomData/ABCDEF";

// No file of this process can grow while it lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops to zero. The hard limit stays as it was, since a process
        // without privileges could not raise it again afterwards.
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    // Undone in reverse: the limit is lifted before the signal gets its old handler back, so no
    // write in between can raise a signal that kills the process.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error that the
    // store can report. As a member initializer this runs before the constructor's body lowers the
    // limit.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class HubTest : public DeviceTest {
protected:
    HubTest() {
        hub.Open(kWriter, "10.0.0.1");
        hub.Open(kListener, "10.0.0.2");
        // Only the signed-in may listen to a room.
        Ask(kListener, method::kSignInAnonymously, {});
        // The sign-in is the only request so far, so its answer is the first thing out. Ask sends
        // the token with each later frame of the listener, and the listen below is refused without
        // it.
        tokens[kListener] = FromJson<SignedIn>(DecodeServerFrame(hub.Commit().at(0).frame).value).token;
        Ask(kListener, method::kListen, ToJson(Listen{1, kRoom}));
        Write(kRoom, "first");
        hub.Commit();
    }

    void Ask(SessionId session, const char* method, Json arguments) {
        // This only hands the frame over; the outcome shows at the next Commit. Each request has
        // id 1, so tests tell answers apart by their order.
        hub.Receive(session,
                    Encode(RequestFrame{
                        .id = 1, .method = method, .token = tokens[session], .arguments = std::move(arguments)}));
    }
    void Write(const std::string& path, Json value) { Ask(kWriter, method::kUpdate, Json::Members{{path, value}}); }

    // Commits, and gives what goes out as "ok", "push", "close" or the name of an error.
    std::vector<std::string> Commit(bool overlap = false) {
        // With overlap set, a commit to the database may still be in flight on return. Its answers
        // and pushes are then missing here and come out of a later call.
        std::vector<std::string> outcomes;
        for (const Outgoing& outgoing : hub.Commit(overlap)) {
            if (outgoing.kind != Outgoing::Kind::Answer) {
                outcomes.push_back(outgoing.kind == Outgoing::Kind::Push ? "push" : "close");
                continue;
            }
            const ServerFrame frame = DecodeServerFrame(outgoing.frame);
            outcomes.push_back(frame.error ? EnumName(frame.error->code) : "ok");
        }
        return outcomes;
    }

    Json Room() { return backend.database.Read(ParsePath(kRoom)); }

    // The listener looks the room up far more often than a stranger may.
    static Limits ManyLookUps() {
        Limits limits;
        limits.roomLookUpsPerAddress = {10'000, 1};
        return limits;
    }

    // The order of these members matters: the backend's initializer reads the folder and the
    // database, and the hub is a reference into the backend. Destruction runs the other way, so
    // the backend is gone before the folder or the database it uses.
    TempFolder folder;
    std::optional<TestDatabase> database = TestDatabaseIfAny();
    Backend backend{{.storeFile = folder.Path() / "store.sqlite",
                     .postgres = database ? database->Connection() : "",
                     .limits = ManyLookUps()}};
    Hub& hub = backend.hub;
    std::map<SessionId, std::string> tokens;
};

TEST_F(HubTest, BadFramesGetAnErrorAndChangeNothing) {
    // The arguments are pasted in as raw text, so a case can hold what the encoder behind Ask
    // might not produce, such as an empty key or a doubled slash.
    const auto update = [](const std::string& arguments) {
        return R"({"id": 1, "method": "db.update", "arguments": )" + arguments + "}";
    };
    const auto room = [&](const std::string& value) { return update(R"({"roomData/ABCDEF": )" + value + "}"); };
    // A depth of 30 gives 30 opening and 30 closing brackets, which parse but are refused as
    // TooLarge; at 100'000 the frame counts as Invalid instead.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };

    for (const auto& [frame, error] : std::vector<std::pair<std::string, std::string>>{
             {"", "Invalid"},
             {"\xff\xfe", "Invalid"},
             {"[1]", "Invalid"},
             {R"({"id": "one"})", "Invalid"},
             {R"({"id": 1, "method": "db.drop"})", "NotFound"},
             {R"({"id": 1, "method": "hello", "arguments": 999})", "Invalid"},
             {R"({"id": 1, "method": "db.get", "arguments": 5})", "Invalid"},
             {R"({"id": 1, "method": "auth.delete"})", "Unauthenticated"},
             {R"({"id": 1, "method": "db.update", "token": "forged", "arguments": {"roomData/ABCDEF": 1}})",
              "BadToken"},
             {R"({"id": 1, "method": "analytics.log", "arguments": [{"name": ""}]})", "Invalid"},
             {update("[]"), "Invalid"},
             {update(R"({"": 1})"), "Invalid"},
             {update(R"({"roomData/ABCDEF//x": 1})"), "Invalid"},
             {update(R"({"roomData/ABCDEF/": 1})"), "Invalid"},
             {update(R"({"roomData/ABCDEF/a\u0000b": 1})"), "Invalid"},
             {update(R"({"roomData/ABCDEF": 1, "roomData/ABCDEF/x": 2})"), "Invalid"},
             {room(R"({"": 1})"), "Invalid"},
             {room(R"([{"a/b": 1}])"), "Invalid"},
             {room(R"({"a\n": 1})"), "Invalid"},
             {room(nested(30)), "TooLarge"},
             {room(nested(100'000)), "Invalid"},
             {room('"' + std::string(kMaxRequestSize, 'x') + '"'), "TooLarge"}}) {
        // Committing after each frame ties one error to one frame. The exact match also rules out
        // a push, so the listener heard of no change.
        hub.Receive(kWriter, frame);
        EXPECT_THAT(Commit(), ElementsAre(error)) << frame.substr(0, 120);
    }
    EXPECT_EQ(Room(), "first");
}

// Frames taken together are answered as if one came after the other, though the store reads ahead for them all.
TEST_F(HubTest, FramesTakenTogetherAreAnsweredInTurn) {
    // A token given here replaces the session's own, which lets one frame in the batch be forged
    // while its neighbours are not.
    const auto frame = [&](SessionId session, const char* method, Json arguments, const std::string& token = {}) {
        return Hub::Frame{session, Encode(RequestFrame{.id = 1,
                                                       .method = method,
                                                       .token = token.empty() ? tokens[session] : token,
                                                       .arguments = std::move(arguments)})};
    };
    const std::string mine = "userDatas/usersActiveData/" + hub.identify(tokens[kListener]).userId;
    // Seven frames give eight outcomes, because the write of "second" also sends a push, which
    // goes out ahead of the writer's own "ok". That puts the answer to the get at index 6, and it
    // holds n as 2: the update to 1 and then the one to 2 were both visible to it. The broken,
    // forged and denied frames spoil none of the others.
    hub.ReceiveAll(std::vector{
        frame(kListener, method::kUpdate, Json::Members{{mine, Json::Members{{"n", 1}}}}),
        frame(kWriter, method::kUpdate, Json::Members{{kRoom, "second"}}),
        Hub::Frame{kWriter, "not a frame"},
        frame(kListener, method::kUpdate, Json::Members{{mine + "/n", 2}}),
        frame(kWriter, method::kUpdate, Json::Members{{kRoom, "stolen"}}, "forged"),
        frame(kListener, method::kGet, mine),
        frame(kListener, method::kUpdate, Json::Members{{"no/such/place", 1}}),
    });
    std::vector<Json> answers;
    std::vector<std::string> outcomes;
    for (const Outgoing& outgoing : hub.Commit()) {
        const ServerFrame answer = DecodeServerFrame(outgoing.frame);
        outcomes.push_back(answer.topic ? "push" : answer.error ? EnumName(answer.error->code) : "ok");
        answers.push_back(answer.value);
    }
    EXPECT_THAT(outcomes, ElementsAre("ok", "push", "ok", "Invalid", "ok", "BadToken", "ok", "Denied"));
    EXPECT_EQ(answers.at(6), Json(Json::Members{{"n", 2}}));
    EXPECT_EQ(Room(), "second");
    EXPECT_EQ(backend.database.Read(ParsePath(mine)), Json(Json::Members{{"n", 2}}));
}

TEST_F(HubTest, AFullDiskFailsEverythingThatRestedOnTheWriteAndThenRecovers) {
    if (database) GTEST_SKIP() << "the database server's disk is not this process's";
    std::vector<std::string> outcomes;
    {
        const FullDisk full;
        Ask(kListener, method::kGet, kRoom);
        Write(kRoom, "lost");
        Ask(kListener, method::kGet, kRoom);
        outcomes = Commit();
    }
    // The first get came before the write and keeps its answer. The second read a value that was
    // never stored, so it fails along with the write, and no push tells the listener about "lost".
    EXPECT_THAT(outcomes, ElementsAre("ok", "Storage", "Storage"));
    EXPECT_EQ(device.Logged("disk is full"), 1);
    EXPECT_EQ(Room(), "first");

    Write(kRoom, "second");
    EXPECT_THAT(Commit(), ElementsAre("push", "ok"));
}

// A commit left in flight while the next requests are handled: they read its changes, and all goes out in order.
TEST_F(HubTest, WhatIsHandledWhileACommitIsInFlightGoesOutAfterIt) {
    Write(kRoom, "second");
    // Holds for both stores. A file has committed by now, so the push and the "ok" are here
    // already; a database may leave them to the next Commit. Joined, the two lists read the same.
    std::vector<std::string> outcomes = Commit(true);
    Ask(kListener, method::kGet, kRoom);
    std::vector<Outgoing> rest = hub.Commit();
    for (const Outgoing& outgoing : rest) outcomes.push_back(outgoing.kind == Outgoing::Kind::Push ? "push" : "ok");
    EXPECT_THAT(outcomes, ElementsAre("push", "ok", "ok"));
    EXPECT_EQ(DecodeServerFrame(rest.back().frame).value, "second");
    EXPECT_EQ(Room(), "second");
}

TEST_F(HubTest, ACommitThatFailsInFlightFailsWhatCameAfterIt) {
    if (!database) GTEST_SKIP() << "the file's commits are never in flight";
    Write(kRoom, "lost");
    // Put straight into the store, this joins the same commit as "lost". PostgreSQL takes no zero
    // byte in text, so it refuses the whole commit. The length of 5 is given because the string
    // would otherwise end at that byte.
    backend.store->Put("users", "refused", std::string("\"a\0b\"", 5), std::nullopt);
    EXPECT_THAT(Commit(true), testing::IsEmpty());
    Ask(kListener, method::kGet, kRoom);
    Write(kRoom, "lost too");
    // One failure for each request: the write in flight, the get that read its value, and the
    // write handled after it. The push for "lost" is dropped.
    EXPECT_THAT(Commit(), ElementsAre("Storage", "Storage", "Storage"));
    EXPECT_EQ(Room(), "first");

    Write(kRoom, "second");
    EXPECT_THAT(Commit(true), testing::IsEmpty());
    EXPECT_THAT(Commit(), ElementsAre("push", "ok"));
    EXPECT_EQ(Room(), "second");
}

// The answers to a commit that the server has acknowledged go out before the next frames are handled, not after.
TEST_F(HubTest, WhatACommitInFlightHeldGoesOutOnceItIsAcknowledged) {
    if (!database) GTEST_SKIP() << "the file's commits are never in flight";
    const auto ask = [&](SessionId session, const char* method, Json arguments) {
        return Hub::Frame{session,
                          Encode(RequestFrame{
                              .id = 1, .method = method, .token = tokens[session], .arguments = std::move(arguments)})};
    };
    const std::vector<Hub::Frame> get{ask(kListener, method::kGet, kRoom)};
    std::vector<std::string> early;
    const auto takeEarly = [&](std::vector<Outgoing> out) {
        for (const Outgoing& each : out) early.push_back(each.kind == Outgoing::Kind::Push ? "push" : "ok");
    };

    Write(kRoom, "second");
    EXPECT_THAT(Commit(true), testing::IsEmpty());
    // Waits until the server's acknowledgement is there to be read, without taking it, for at
    // least five seconds before giving up.
    for (int tries = 0; !backend.store->CommitAnswered() && tries < 5000; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The held push and "ok" go to takeEarly before the get is handled. The get's own answer is
    // not among them; it waits for the Commit below.
    hub.ReceiveAll(get, takeEarly);
    EXPECT_THAT(early, ElementsAre("push", "ok"));
    const std::vector<Outgoing> rest = hub.Commit();
    ASSERT_EQ(rest.size(), 1);
    EXPECT_EQ(DecodeServerFrame(rest.front().frame).value, "second");

    // With nothing in flight, everything waits for the commit as before.
    early.clear();
    hub.ReceiveAll(get, takeEarly);
    EXPECT_THAT(early, testing::IsEmpty());
    EXPECT_THAT(Commit(), ElementsAre("ok"));
}

TEST_F(HubTest, AHandlerThatBreaksHalfwayLeavesNoChange) {
    // The handler throws after its write, so the write has to be undone. The single "Storage"
    // below shows that the listener got no push for "half" either, and the exception is recorded
    // as one fault.
    hub.Handle("broken", [&](const Call&) -> Json {
        backend.database.Write({{ParsePath(kRoom), "half"}});
        throw std::logic_error("a bug");
    });
    Ask(kWriter, "broken", {});
    EXPECT_THAT(Commit(), ElementsAre("Storage"));
    EXPECT_EQ(Room(), "first");
    EXPECT_EQ(device.TakeFaults().size(), 1u);
}

TEST_F(HubTest, ASessionThatMultipliesPushesIsClosedAndForgotten) {
    // Ids 2 to 999 join id 1 from the fixture, so one write to the room owes this session 999
    // pushes, about 8 MB at 8000 characters each.
    for (int id = 2; id < 1000; ++id) Ask(kListener, method::kListen, ToJson(Listen{id, kRoom}));
    Commit();
    Write(kRoom, std::string(8000, 'x'));
    const std::vector<std::string> outcomes = Commit();
    // The pushes must stop near the backlog limit instead of reaching 999. The extra 20'000 leaves
    // room for the "close" and the writer's "ok", each counted here as 8000.
    EXPECT_LT(outcomes.size() * 8000, kMaxBacklog + 20'000);
    EXPECT_THAT(outcomes, testing::IsSupersetOf({"close", "ok"}));

    Write(kRoom, "second");
    EXPECT_THAT(Commit(), ElementsAre("ok"));
}

// Two nodes on one store: what the first commits, the second's listeners hear, in order, once the second hears the
// news. News from before a node started is not replayed to it.
TEST_F(HubTest, AListenerOnAnotherNodeHearsEachCommittedChangeInOrder) {
    if (!database) GTEST_SKIP() << "nodes share a store only on a PostgreSQL server";
    Write(kRoom, "before the second node");
    Commit();
    // The second node starts after the commit above and is given only the database, so whatever it
    // knows of the first node comes through there. The token issued by the first node is good on
    // it too.
    Backend other{{.postgres = database->Connection(), .limits = ManyLookUps()}};
    other.hub.Open(kListener, "10.0.0.2");
    other.hub.Receive(
        kListener,
        Encode(RequestFrame{
            .id = 1, .method = method::kListen, .token = tokens[kListener], .arguments = ToJson(Listen{1, kRoom})}));
    ASSERT_EQ(other.hub.Commit().size(), 1u);

    Write(kRoom, "second");
    Write(kRoom, "third");
    Commit();
    // One path of this update is refused, so the whole update is, and "never" must not reach the
    // other node.
    Ask(kWriter, method::kUpdate, Json::Members{{kRoom, "never"}, {"no/such/place", 1}});
    Commit();
    // News from the store is taken in here, and the pushes it causes leave with the other hub's
    // next Commit. Heard a second time with nothing new, it must repeat nothing.
    other.database.HearNews();
    std::vector<Json> heard;
    for (const Outgoing& outgoing : other.hub.Commit()) {
        ASSERT_EQ(outgoing.kind, Outgoing::Kind::Push);
        heard.push_back(FromJson<ListenerChanges>(DecodeServerFrame(outgoing.frame).value).valuesByPath[kRoom]);
    }
    EXPECT_THAT(heard, ElementsAre("second", "third"));
    other.database.HearNews();
    EXPECT_THAT(other.hub.Commit(), testing::IsEmpty());
}

}  // namespace
}  // namespace backend
