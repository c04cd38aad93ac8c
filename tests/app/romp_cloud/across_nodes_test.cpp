// What one node must learn of what another did on the same store: a sign-in that ended there ends here too, with its
// listeners and the last words of its connections; and what neither can store is refused before it fails anybody else.

#include <algorithm>
#include <thread>

#include <gmock/gmock.h>

#include "platform/cloud/protocol/game_sessions.h"
#include "platform/cloud/protocol/tree.h"
#include "platform/engine/settings.h"
#include "support/address_link.h"
#include "support/addressed_client.h"
#include "support/cloud_process.h"

namespace platform::cloud {
namespace {

using namespace support;
using namespace std::chrono_literals;
using testing::HasSubstr;

// Runs two nodes over one store and checks that what a client does through one takes effect on the
// other. A test carries an identity across by copying a client's token into a client of the second
// node, while the original connection to the first stays open. Since silence proves nothing by
// itself, the tests wait for a later event that must follow the one they rule out: a ping's answer
// after pushes, or a later connection's last words after an earlier one's. Clients come from
// different loopback addresses.
constexpr char kRoom[] = "roomData/ABCDEF";

BareClient From(const std::string& address, const CloudProcess& node) {
    return BareClient(OpenLinkFrom(address, node.Address()));
}

// What the client's listener has heard of the room by the time a ping is answered, which comes after all that was
// pushed before it.
std::vector<Json> HeardOfTheRoom(BareClient& client) {
    // The ping goes out without the token, so its answer does not hang on whether the sign-in
    // still stands; the token is put back at once for later calls.
    const std::string token = std::exchange(client.token, "");
    const std::int64_t ping = client.Send(method::kPing);
    client.token = token;
    std::vector<Json> heard;
    // Idle rounds sleep 100 µs, so 100,000 of them wait at least ten seconds. A closed connection
    // ends the loop early and falls through to the throw.
    for (int wait = 0; wait < 100'000 && !client.IsClosed(); ++wait) {
        const std::optional<ServerFrame> frame = client.Poll();
        if (!frame) {
            std::this_thread::sleep_for(100us);
        } else if (frame->topic) {
            heard.push_back(FromJson<ListenerChanges>(frame->value).valuesByPath[kRoom]);
        } else if (frame->id == ping) {
            return heard;
        }
    }
    throw std::runtime_error("the ping was not answered");
}

// Waits until a record that `reader` may read holds `value`.
bool AwaitValue(BareClient& reader, const std::string& path, const Json& value) {
    // 200 tries, 50 ms apart, give the value at least ten seconds to appear.
    for (int wait = 0; wait < 200; ++wait) {
        if (reader.Call(method::kGet, path) == value) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// The second node is built from the first and shares its store, so it is declared after it and
// destroyed before it. Without PostgreSQL, SetUp skips the test before `second` is filled, and the
// bodies, which dereference it unchecked, do not run.
class AcrossNodes : public testing::Test {
protected:
    void SetUp() override {
        if (!first.OnPostgres()) GTEST_SKIP() << "nodes share a store only on a PostgreSQL server";
        second.emplace(first, "{}");
    }

    CloudProcess first;
    std::optional<CloudProcess> second;
};

TEST_F(AcrossNodes, ASignOutOnOneEndsTheListenersAndLastWordsOfItsTokenOnTheOther) {
    BareClient writer = From("127.0.0.30", first);
    writer.SignIn();
    writer.Call(method::kUpdate, Json::Members{{kRoom, 0}});
    // Optional, so that reset() can end the connection at a chosen moment.
    std::optional<BareClient> leaver = From("127.0.0.31", first);
    leaver->SignIn();
    leaver->Call(method::kListen, ToJson(Listen{1, kRoom}));
    // A room apart from the one the writer fills, so a value here could come only from the last
    // words.
    constexpr char kLeftRoom[] = "roomData/GHIJKL";
    leaver->Call(method::kOnDisconnect, Json::Members{{kLeftRoom, "said"}});

    BareClient elsewhere = From("127.0.0.32", *second);
    // Signs out the same token through the other node; the leaver's own connection takes no part
    // in it.
    elsewhere.token = leaver->token;
    elsewhere.Call(method::kSignOut);

    bool ended = false;
    // The first node may learn of the sign-out late, so each round writes a value not used before
    // and asks whether the leaver heard that one. If round 3 writes 3 and 3 is heard, the listener
    // still lives and the loop sleeps 100 ms; once a round's value is missing, it has ended.
    for (int value = 1; value <= 100 && !ended; ++value) {
        writer.Call(method::kUpdate, Json::Members{{kRoom, value}});
        const std::vector<Json> heard = HeardOfTheRoom(*leaver);
        ended = std::ranges::find(heard, Json(value)) == heard.end();
        if (!ended) std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(ended) << "the listener heard on";
    // One more change, after which nothing at all may be heard, not merely the newest value
    // missing.
    writer.Call(method::kUpdate, Json::Members{{kRoom, -1}});
    EXPECT_THAT(HeardOfTheRoom(*leaver), testing::IsEmpty());

    // Last words are said in the order of their connections' ends, so once the next are said the first would be too.
    std::optional<BareClient> next = From("127.0.0.33", first);
    const std::string nextRecord = "userDatas/usersActiveData/" + next->SignIn();
    const std::string nextToken = next->token;
    next->Call(method::kOnDisconnect, Json::Members{{nextRecord, "said"}});
    leaver.reset();
    // The pause keeps the two ends apart, so that the leaver's is noticed first; the wait on
    // nextRecord below relies on that order.
    std::this_thread::sleep_for(200ms);
    next.reset();
    BareClient reader = From("127.0.0.34", *second);
    reader.token = nextToken;
    ASSERT_TRUE(AwaitValue(reader, nextRecord, "said"));
    // An empty Json means that the room was never written.
    EXPECT_EQ(reader.Call(method::kGet, kLeftRoom), Json());
}

TEST_F(AcrossNodes, AnAccountDeletedOnOneComesNotBackFromLastWordsOnTheOther) {
    std::optional<BareClient> user = From("127.0.0.35", first);
    const std::string id = user->SignIn();
    const std::string record = "userDatas/usersActiveData/" + id;
    const std::string row = "scores/scores_global/" + id;
    // The same words are written now and left as last words. After the deletion, finding either
    // path again would mean that the last words had restored it.
    const Json words = Json::Members{{record, Json::Members{{"name", "Ann"}}}, {row, Json::Members{{"crown", 3}}}};
    user->Call(method::kUpdate, words);
    user->Call(method::kOnDisconnect, words);

    // The deletion goes through the second node while the first still holds the user's open
    // connection and its last words.
    BareClient elsewhere = From("127.0.0.36", *second);
    elsewhere.token = user->token;
    elsewhere.Call(method::kDeleteUser);

    std::optional<BareClient> next = From("127.0.0.37", first);
    const std::string nextRecord = "userDatas/usersActiveData/" + next->SignIn();
    const std::string nextToken = next->token;
    next->Call(method::kOnDisconnect, Json::Members{{nextRecord, "said"}});
    user.reset();
    std::this_thread::sleep_for(200ms);
    next.reset();
    BareClient reader = From("127.0.0.38", *second);
    reader.token = nextToken;
    ASSERT_TRUE(AwaitValue(reader, nextRecord, "said"));
    EXPECT_EQ(reader.Call(method::kGet, row), Json());
    EXPECT_EQ(reader.Call(method::kExists, record), false);
}

// A database server's texts cannot hold U+0000. Such a text is refused alone, whatever carries it, and the writes that
// would have shared its commit stand, on either store.
TEST(AcrossNodesOrOne, ATextWithANulIsRefusedAloneAndWedgesNothing) {
    // With no room processes allowed, a placement that is accepted stays PENDING, which is what
    // the end of the test looks for.
    constexpr char kSettings[] = R"({"fleet": {"maxProcesses": 0}})";
    CloudProcess first(kSettings);
    std::optional<CloudProcess> second;
    if (first.OnPostgres()) second.emplace(first, kSettings);
    // The length is given because a constructor from a plain literal would stop at the NUL and
    // leave just "a".
    const std::string nul("a\0b", 3);

    AddressedClient one(first.Address(), "127.0.0.40");
    const std::string itsRecord = "userDatas/usersActiveData/" + one.SignIn();
    AddressedClient other(first.Address(), "127.0.0.41");
    const std::string othersRecord = "userDatas/usersActiveData/" + other.SignIn();
    // Send does not wait for an answer, so the good and the bad requests of both clients are under
    // way together and can meet in one commit.
    one.Send(method::kUpdate, Json::Members{{itsRecord, 1}});
    other.Send(method::kUpdate, Json::Members{{othersRecord, 1}});
    one.Send(method::kLogEvents, Json::Array{ToJson(AnalyticsEvent{nul, 1, Json::Members{{"level", 1}}})});
    one.Send(method::kUpdate, Json::Members{{itsRecord + "/" + nul, 1}});
    other.Send(method::kUpdate, Json::Members{{othersRecord, 2}});
    one.Send(method::kUpdate, Json::Members{{itsRecord, 2}});
    const std::vector<ServerFrame> answers = one.AwaitAll();
    ASSERT_EQ(answers.size(), 4);
    EXPECT_FALSE(answers[0].error);
    // Answers stand in the order sent: 0 and 3 are the plain updates, 1 is the event whose name
    // holds the NUL, 2 the update whose path does.
    for (int refused : {1, 2}) {
        ASSERT_TRUE(answers[refused].error);
        EXPECT_EQ(answers[refused].error->code, ErrorCode::Invalid);
        EXPECT_THAT(answers[refused].error->message, HasSubstr("U+0000"));
    }
    EXPECT_FALSE(answers[3].error);
    for (const ServerFrame& answer : other.AwaitAll()) EXPECT_FALSE(answer.error) << answer.error->message;
    // Both records end at 2, so the writes sent after the refused ones were applied too.
    EXPECT_EQ(one.Call(method::kGet, itsRecord), 2);
    EXPECT_EQ(other.Call(method::kGet, othersRecord), 2);

    // A placement's id, which every node then looks through.
    const auto names = platform::Settings::Load({}).Section<GameSessionSettings>("gameSessions");
    const auto placement = [&](const std::string& id) {
        return ToJson(PlacementRequest{
            .identityPool = names.identityPool, .queueName = names.queueId, .placementId = id, .maxPlayers = 6});
    };
    EXPECT_THAT(one.ErrorOf(method::kStartPlacement, placement(nul)), HasSubstr("U+0000"));
    const auto placesOn = [&](const CloudProcess& node, const std::string& id) {
        AddressedClient player(node.Address(), "127.0.0.42");
        const Json answer = player.Call(method::kStartPlacement, placement(id));
        return FromJson<SessionPlacement>(answer).status;
    };
    EXPECT_EQ(placesOn(first, "after"), PlacementStatus::PENDING);
    if (second) EXPECT_EQ(placesOn(*second, "on the other"), PlacementStatus::PENDING);
    // After a restart the node starts over from what is stored, so an unreadable id left there
    // would show now.
    first.Restart();
    EXPECT_EQ(placesOn(first, "after a restart"), PlacementStatus::PENDING);
}

}  // namespace
}  // namespace platform::cloud
