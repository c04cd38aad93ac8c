// What one stranger can make the real program hold or do, from addresses of loopback that stand for separate peers.

#include <thread>

#include <gmock/gmock.h>

#include "platform/cloud/protocol/tree.h"
#include "support/addressed_client.h"
#include "support/cloud_process.h"

namespace platform::cloud {
namespace {

using namespace support;
using testing::HasSubstr;
using namespace std::chrono_literals;

// The room that several tests take as their example. CodeOf gives other codes for the small
// numbers used below, so a room made from a number never collides with this one.
constexpr char kRoom[] = "roomData/ABCDEF";

// Six capital letters for each number.
std::string CodeOf(int number) {
    // The lowest digit in base 26 comes first: 0 gives AAAAAA, 1 gives BAAAAA and 27 gives BBAAAA.
    // Numbers from 0 to below 26 to the sixth power all give different codes, and a negative one
    // would leave the range of letters.
    std::string code = "roomData/";
    for (int i = 0; i < 6; ++i, number /= 26) code += static_cast<char>('A' + number % 26);
    return code;
}

// The client picks the listener's number itself, and the same number later ends it through
// kUnlisten.
Json ListenTo(std::int64_t listener, const std::string& path) {
    return ToJson(Listen{listener, path});
}

// The names of the errors among the answers, and how many succeeded as "ok".
std::map<std::string, int> Tally(const std::vector<ServerFrame>& answers) {
    // A name that never came reads as 0 through the index operator, so a check for more than 0
    // fails instead of throwing. Comparing the whole map is stricter, as it also rules out errors
    // of any other name.
    std::map<std::string, int> tally;
    for (const ServerFrame& answer : answers) ++tally[answer.error ? EnumName(answer.error->code) : "ok"];
    return tally;
}

// Goes by the order of the answers, so of two limits that were both passed it shows the one that
// was met first. With no error it gives an empty string, which fails the HasSubstr checks that
// follow.
std::string FirstError(const std::vector<ServerFrame>& answers) {
    for (const ServerFrame& answer : answers) {
        if (answer.error) return answer.error->message;
    }
    return "";
}

// GoogleTest makes a new fixture for each test, so each starts its own server process and no
// allowance that one test spends is missing in the next. Within a test the counts do carry over
// from block to block, which is why the blocks take different loopback addresses unless sharing
// one is the point.
class CloudLimits : public testing::Test {
protected:
    // Each call opens another connection. What is counted by address is therefore shared between
    // clients from the same address, while a sign-in belongs to the client that made it or was
    // given its token.
    AddressedClient From(const std::string& address) { return {server.Address(), address}; }

    CloudProcess server;
};

// Walks up to each bound, expects a refusal one step past it, and then frees one place to show
// that the bound counts what is held now and not what was ever asked for.
TEST_F(CloudLimits, BoundListenersByNumberAndPathBytesAndRoomsByASignIn) {
    AddressedClient client = From("127.0.0.2");
    EXPECT_EQ(client.Outcome(method::kGet, kRoom), "ok");
    EXPECT_EQ(client.Outcome(method::kListen, ListenTo(1, kRoom)), "Unauthenticated");
    const std::string record = "userDatas/usersActiveData/" + client.SignIn();
    EXPECT_EQ(client.Outcome(method::kListen, ListenTo(1, kRoom)), "ok");

    // Listener 1 already holds the room, so these 999 fill the connection to exactly 1000. They
    // are sent without waiting for each answer and gathered afterwards by AwaitAll.
    for (int listener = 2; listener <= 1000; ++listener) client.Send(method::kListen, ListenTo(listener, record));
    EXPECT_EQ(Tally(client.AwaitAll()), (std::map<std::string, int>{{"ok", 999}}));
    EXPECT_THAT(client.ErrorOf(method::kListen, ListenTo(1001, record)), HasSubstr("one connection may have 1000"));
    EXPECT_EQ(client.Outcome(method::kUnlisten, 1), "ok");
    // The refused number 1001 works once listener 1 is gone, so the refusal neither kept the
    // number nor took a place.
    EXPECT_EQ(client.Outcome(method::kListen, ListenTo(1001, record)), "ok");

    // Long paths run out sooner.
    AddressedClient other = From("127.0.0.2");
    // Twenty keys of 120 letters with their slashes add 2420 bytes to the 26 of the prefix and the
    // length of the id. That makes the path over 2446 bytes, so the bytes run out after at most 26
    // listeners, far from both the 1000 and the 100 that ends the loop.
    std::string deep = "userDatas/usersActiveData/" + other.SignIn();
    for (int key = 0; key < 20; ++key) deep += "/" + std::string(120, 'a' + key);
    std::size_t listened = 0;
    while (listened < 100 && other.Outcome(method::kListen, ListenTo(listened + 1, deep)) == "ok") ++listened;
    // Each listener costs its path and one byte more, and the division rounds down because a path
    // that fits only in part is refused. The count is of bytes held for listeners, even though
    // they all name the same path.
    EXPECT_EQ(listened, (64 << 10) / (deep.size() + 1));
    EXPECT_THAT(other.ErrorOf(method::kListen, ListenTo(99, deep)), HasSubstr("65536 bytes"));
}

// Fills one address to its 32 connections, then checks the refusal, another address, the place
// freed by a closed connection, and the setting that lifts the limit.
TEST_F(CloudLimits, BoundConnectionsForEachAddressLoopbackToo) {
    std::vector<AddressedClient> held;
    for (int i = 0; i < 32; ++i) {
        held.push_back(From("127.0.0.3"));
        // Stops the test at once when a connection is refused too early, since the later checks
        // need all 32 to be held.
        ASSERT_TRUE(held.back().IsLive()) << i;
    }
    // The refusal comes while the connection is being made, so it is read from the client's
    // Refusal and not from an answer to a request.
    const AddressedClient refused = From("127.0.0.3");
    EXPECT_FALSE(refused.IsLive());
    EXPECT_THAT(refused.Refusal(), HasSubstr("429"));
    EXPECT_THAT(refused.Refusal(), HasSubstr("one address may have 32"));
    EXPECT_EQ(From("127.0.0.4").Outcome(method::kPing), "ok");

    // The server learns of the closed connection in its own time, so the next attempt may still be
    // refused. The loop tries up to 100 times with 20 ms between, about two seconds in all.
    held.pop_back();
    bool admitted = false;
    for (int tries = 0; tries < 100 && !admitted; ++tries) {
        admitted = From("127.0.0.3").IsLive();
        if (!admitted) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(admitted);

    // A second process with its own count, so the 31 connections still held on the first do not
    // matter here. The 33 new ones are one more than the limit refused above.
    const CloudProcess exempt(R"({"backend": {"limits": {"exemptLoopback": true}}})");
    for (int i = 0; i < 33; ++i) held.emplace_back(exempt.Address(), "127.0.0.3");
    EXPECT_TRUE(held.back().IsLive());
}

// Eight connections from one address listen to a large record and read nothing, while the writer
// at that same address and a reader at another must still be served.
TEST_F(CloudLimits, DropClientsOfAnAddressThatLeavesTooMuchUnread) {
    // This machine's buffers take in a megabyte or more of each connection, so the server's share is made small.
    const CloudProcess strict(R"({"backend": {"limits": {"unreadBytesPerAddress": 1048576}}})");
    AddressedClient writer(strict.Address(), "127.0.0.18");
    const std::string record = "userDatas/usersActiveData/" + writer.SignIn();
    AddressedClient reader(strict.Address(), "127.0.0.19");
    // The token makes the reader the same user as the writer, so only the address sets them apart.
    reader.token = writer.token;
    ASSERT_EQ(reader.Outcome(method::kListen, ListenTo(1, record)), "ok");
    // Each is pushed less than its own limit of 4 MiB.
    std::vector<AddressedClient> idle;
    for (int i = 0; i < 8; ++i) {
        // These share the writer's address, so what waits unread for all eight counts against one
        // share of 1 MiB.
        idle.emplace_back(strict.Address(), "127.0.0.18", 4096);
        idle.back().token = writer.token;
        ASSERT_EQ(idle.back().Outcome(method::kListen, ListenTo(1, record)), "ok");
    }
    for (int i = 0; i < 30; ++i) {
        // Thirty writes of 120 KiB push 3600 KiB to each listener, which stays under 4096 KiB. The
        // letter alternates so that each write really changes the record.
        ASSERT_EQ(writer.Outcome(method::kUpdate, Json::Members{{record, std::string(120 << 10, 'a' + i % 2)}}), "ok");
    }
    EXPECT_EQ(reader.Outcome(method::kPing), "ok");
    EXPECT_EQ(writer.Outcome(method::kPing), "ok");
    // How many are dropped depends on how much the system's buffers take in, so the test asks only
    // for one or more. The pings come before this, to show that the others were answered without
    // waiting for the idle ones to be read.
    int dropped = 0;
    for (AddressedClient& client : idle) dropped += client.WaitForEnd() ? 1 : 0;
    EXPECT_GT(dropped, 0);
}

// One user alone runs into the limit for a user. Four users behind one address run into the limit
// for an address, and a client elsewhere is still free to write.
TEST_F(CloudLimits, BoundWritesASecondForEachUserAndEachAddress) {
    AddressedClient eager = From("127.0.0.5");
    const std::string record = "userDatas/usersActiveData/" + eager.SignIn();
    // Sent without waiting, so that the writes come far faster than 20 a second. The value is the
    // write's number, which lets the stored record tell which write was the last to be taken.
    for (int i = 0; i < 150; ++i) eager.Send(method::kUpdate, Json::Members{{record, i}});
    const std::vector<ServerFrame> answers = eager.AwaitAll();
    EXPECT_GT(Tally(answers)["Throttled"], 0);
    EXPECT_THAT(FirstError(answers), HasSubstr("one user may make 20 a second"));
    // The sign-in was the first request, so each write's number is two less than its request's.
    std::int64_t lastWritten = -1;
    for (const ServerFrame& answer : answers) {
        // Request 2 carries write 0 and request 151 carries write 149. Taking the largest means
        // that the order of the answers does not matter.
        if (!answer.error) lastWritten = std::max(lastWritten, answer.id - 2);
    }
    EXPECT_EQ(eager.Call(method::kGet, record), lastWritten) << "a refused write changed the record";

    std::vector<AddressedClient> household;
    for (int i = 0; i < 4; ++i) {
        household.push_back(From("127.0.0.6"));
        const std::string theirs = "userDatas/usersActiveData/" + household.back().SignIn();
        // 80 writes for each of four users make 320 from one address. The number for each user is
        // kept below the 150 above, so that the limit of the address is the first to be met, as
        // the expected message demands.
        for (int write = 0; write < 80; ++write) household.back().Send(method::kUpdate, Json::Members{{theirs, write}});
    }
    std::vector<ServerFrame> all;
    for (AddressedClient& client : household) std::ranges::move(client.AwaitAll(), std::back_inserter(all));
    EXPECT_GT(Tally(all)["Throttled"], 0);
    EXPECT_THAT(FirstError(all), HasSubstr("one address may make 50 a second"));

    AddressedClient neighbour = From("127.0.0.7");
    EXPECT_EQ(neighbour.Outcome(method::kUpdate, Json::Members{{"userDatas/usersActiveData/" + neighbour.SignIn(), 1}}),
              "ok");
}

// Covers what may be kept rather than how fast it comes: records and bytes for a user, rooms for
// an address without a sign-in, and the names of the score boards.
TEST_F(CloudLimits, BoundRecordsAndBytesForEachUserAndGuestAddressAndBoards) {
    AddressedClient user = From("127.0.0.8");
    const std::string id = user.SignIn();
    // Each number gives the user a record under another kind, so many(0, 1000) makes 1000 records
    // in one update. Ranges that do not overlap add up, which the counts below rely on.
    const auto many = [&](int from, int count) {
        Json::Members update;
        for (int i = from; i < from + count; ++i) update.emplace_back(fmt::format("userDatas/kind{}/{}", i, id), 1);
        return Json(std::move(update));
    };
    EXPECT_EQ(user.Outcome(method::kUpdate, many(0, 1000)), "ok");
    EXPECT_EQ(user.Outcome(method::kUpdate, many(1000, 500)), "ok");
    // 1500 are held, and 1000 more would make 2500. The update is refused whole: kind1500 would
    // have fitted by itself, yet the next line finds nothing there.
    EXPECT_THAT(user.ErrorOf(method::kUpdate, many(1500, 1000)), HasSubstr("one user may keep 2000"));
    EXPECT_EQ(user.Call(method::kGet, fmt::format("userDatas/kind1500/{}", id)), Json());
    // This fills the user to exactly 2000, so a single record more is refused. Removing kind0
    // brings the count to 1999, and the same record then fits.
    EXPECT_EQ(user.Outcome(method::kUpdate, many(1500, 500)), "ok");
    EXPECT_EQ(user.Outcome(method::kUpdate, many(2000, 1)), "TooLarge");
    EXPECT_EQ(user.Outcome(method::kUpdate, Json::Members{{fmt::format("userDatas/kind0/{}", id), nullptr}}), "ok");
    EXPECT_EQ(user.Outcome(method::kUpdate, many(2000, 1)), "ok");

    // Bytes: four records of 60 KiB at a time, which fits in a request.
    AddressedClient hoarder = From("127.0.0.8");
    const std::string hoarderId = hoarder.SignIn();
    const Json big(std::string(60 << 10, 'x'));
    std::string refusal;
    int stored = 0;
    // Adds 4 before the loop looks at the refusal, so the refused batch is counted too. 4096 KiB
    // hold 68 records of 60 KiB, which is 17 batches; the 18th is refused and leaves stored at 72.
    for (; refusal.empty() && stored < 100; stored += 4) {
        Json::Members update;
        for (int i = stored; i < stored + 4; ++i)
            update.emplace_back(fmt::format("userDatas/b{}/{}", i, hoarderId), big);
        refusal = hoarder.ErrorOf(method::kUpdate, std::move(update));
    }
    EXPECT_THAT(refusal, HasSubstr("one user may keep 4096 KiB"));
    EXPECT_EQ(stored, 72) << "four megabytes hold 68 such records";

    // Guests hold rooms by their address.
    AddressedClient guest = From("127.0.0.9");
    Json::Members rooms;
    for (int i = 0; i < 50; ++i) rooms.emplace_back(CodeOf(i), Json::Members{{"roomName", "fun"}});
    EXPECT_EQ(guest.Outcome(method::kUpdate, std::move(rooms)), "ok");
    // The value is tiny, so it is the number of rooms that is refused and not their size. The next
    // address then makes the very same code, which shows that nothing was wrong with the code
    // itself.
    EXPECT_THAT(guest.ErrorOf(method::kUpdate, Json::Members{{CodeOf(50), 1}}),
                HasSubstr("one address without a sign-in may keep 50"));
    EXPECT_EQ(From("127.0.0.10").Outcome(method::kUpdate, Json::Members{{CodeOf(50), 1}}), "ok");

    // Scores only go to the boards that the game has.
    AddressedClient player = From("127.0.0.10");
    const std::string playerId = player.SignIn();
    const Json score = Json::Members{{"crown", 1}};
    EXPECT_EQ(player.Outcome(method::kUpdate, Json::Members{{"scores/scores_global/" + playerId, score}}), "ok");
    // The same score under the same id was just taken on another board, so only the board's name
    // can be the cause. The guest's two writes show the same without a sign-in.
    EXPECT_EQ(player.Outcome(method::kUpdate, Json::Members{{"scores/c1/" + playerId, score}}), "Denied");
    EXPECT_EQ(guest.Outcome(method::kUpdate, Json::Members{{"scores/c2/GuestWmtfBv6795", score}}), "Denied");
    EXPECT_EQ(guest.Outcome(method::kUpdate, Json::Members{{"scores/scores_vn/GuestWmtfBv6795", score}}), "ok");
}

// Follows one code through two makers, first a guest and then a signed-in user, and then counts
// how many codes one address may look up.
TEST_F(CloudLimits, LetOnlyTheMakerOfARoomCodeChangeItAndLimitLookingCodesUp) {
    AddressedClient maker = From("127.0.0.11");
    AddressedClient stranger = From("127.0.0.12");
    const Json room = Json::Members{{"roomName", "fun"}};
    EXPECT_EQ(maker.Outcome(method::kUpdate, Json::Members{{kRoom, room}}), "ok");
    EXPECT_EQ(stranger.Outcome(method::kUpdate, Json::Members{{kRoom, "mine"}}), "Denied");
    EXPECT_EQ(stranger.Outcome(method::kUpdate, Json::Members{{kRoom, nullptr}}), "Denied");
    // Signing in gives no right to a room that someone else made, and neither does naming a child
    // instead of the whole room. The read that follows shows that no refused write left a trace.
    stranger.SignIn();
    EXPECT_EQ(stranger.Outcome(method::kUpdate, Json::Members{{std::string(kRoom) + "/roomName", "mine"}}), "Denied");
    EXPECT_EQ(stranger.Call(method::kGet, kRoom), room);
    EXPECT_EQ(maker.Outcome(method::kUpdate, Json::Members{{std::string(kRoom) + "/roomName", "more fun"}}), "ok");
    // Removing the room frees its code, so the stranger can become its maker in the next step.
    EXPECT_EQ(maker.Outcome(method::kUpdate, Json::Members{{kRoom, nullptr}}), "ok");

    // A signed-in maker is known by their sign-in, and not by their address.
    EXPECT_EQ(stranger.Outcome(method::kUpdate, Json::Members{{kRoom, room}}), "ok");
    EXPECT_EQ(maker.Outcome(method::kUpdate, Json::Members{{kRoom, nullptr}}), "Denied");
    // This guest has the address from which the room was made but not the sign-in, and is refused.
    EXPECT_EQ(From("127.0.0.12").Outcome(method::kUpdate, Json::Members{{kRoom, nullptr}}), "Denied");
    EXPECT_EQ(stranger.Outcome(method::kUpdate, Json::Members{{kRoom, nullptr}}), "ok");

    AddressedClient guesser = From("127.0.0.13");
    std::vector<ServerFrame> answers;
    // Reading and asking whether a room exists are mixed to show that both spend the same
    // allowance. None of these rooms is made in this test, and a look-up that finds nothing still
    // counts as ok.
    for (int i = 0; i < 40; ++i) guesser.Send(i % 2 ? method::kExists : method::kGet, CodeOf(i));
    answers = guesser.AwaitAll();
    EXPECT_GE(Tally(answers)["ok"], 20);
    // Twenty are answered at once, and one more for each second that passes. The upper bound
    // leaves room for two seconds on a slow machine.
    EXPECT_LE(Tally(answers)["ok"], 22);
    EXPECT_THAT(FirstError(answers), HasSubstr("one address may look up 1 a second"));
    EXPECT_EQ(From("127.0.0.14").Outcome(method::kExists, kRoom), "ok");
}

// Deletes two accounts, one whose records were made through the server and one whose records were
// put straight into the store, and then looks into the store to see what is left.
TEST_F(CloudLimits, DeleteWhatAnAccountMadeAndWhatAnOlderStoreHeldOfIt) {
    AddressedClient before = From("127.0.0.15");
    const std::string oldId = before.SignIn();
    const std::string oldToken = before.token;
    // A second sign-in on the same client replaces its token, so the first one had to be saved
    // before it.
    const std::string otherId = before.SignIn();
    const std::string othersRecord = "userDatas/usersActiveData/" + otherId;
    ASSERT_EQ(before.Outcome(method::kUpdate, Json::Members{{othersRecord, 1}}), "ok");

    // As a store from before holdings were kept would have it.
    server.Kill();
    {
        // The block closes the store before the server starts again. The two records of the old
        // account are put in without any entry under .holdings or .usage, so deleting that account
        // has to find them some other way.
        const auto store = server.OpenStore();
        store->Remove(".meta", "holdings");
        store->Remove(".usage", otherId);
        store->Remove(".holdings/" + otherId, othersRecord);
        store->Put("userDatas/usersActiveData", oldId, "1", std::nullopt);
        store->Put("scores/scores_global", oldId, R"({"crown":3})", 3);
        store->Commit();
    }
    server.Restart();
    AddressedClient old = From("127.0.0.15");
    old.token = oldToken;

    AddressedClient user = From("127.0.0.16");
    const std::string id = user.SignIn();
    // One record of each sort that an account can leave, including a request in another player's
    // node and a room. A single value with both crown and status serves for all of them.
    const std::vector<std::string> made{"userDatas/usersActiveData/" + id, "userDatas/some/" + id,
                                        "scores/scores_vn/" + id, "friendData/" + otherId + "/" + id, kRoom};
    Json::Members update;
    for (const std::string& path : made) update.emplace_back(path, Json::Members{{"crown", 1}, {"status", 1}});
    ASSERT_EQ(user.Outcome(method::kUpdate, std::move(update)), "ok");

    ASSERT_EQ(user.Outcome(method::kDeleteUser), "ok");
    ASSERT_EQ(old.Outcome(method::kDeleteUser), "ok");

    server.Kill();
    const auto store = server.OpenStore();
    const auto stored = [&](const std::string& path) {
        // The store takes a collection and a key, so the path is split at its last slash:
        // friendData/a/b becomes friendData/a and b.
        const std::size_t slash = path.rfind('/');
        return store->Get(path.substr(0, slash), path.substr(slash + 1)).has_value();
    };
    for (const std::string& path : made) EXPECT_FALSE(stored(path)) << path;
    EXPECT_FALSE(stored("userDatas/usersActiveData/" + oldId));
    EXPECT_FALSE(stored("scores/scores_global/" + oldId));
    EXPECT_FALSE(stored(".usage/" + id));
    // This account lost its entries in the store as well but was not deleted, so its record must
    // outlive both deletions.
    EXPECT_TRUE(stored(othersRecord));
}

// Others may leave only so many requests waiting in one player's friend node, and one player only so many in others',
// so that the node can always be read whole and cleared by its owner. Accepting is never refused.
TEST_F(CloudLimits, BoundTheFriendRequestsThatWaitInANodeAndThoseOfOneSender) {
    // The first half fills one owner's node from many senders, and the second has one sender ask
    // in many nodes.
    AddressedClient owner = From("127.0.0.23");
    const std::string ownerId = owner.SignIn();
    const std::string node = "friendData/" + ownerId;
    // As large as a record there may be, from as many users as loopback makes, over addresses enough for their writes.
    const Json request = Json::Members{{"name", std::string(900, 'n')}, {"status", 0}, {"lastTimeOnline", -1}};
    std::vector<std::string> askers;
    std::map<std::string, int> tally;
    std::string refusal;
    for (int i = 0; i < 1200; ++i) {
        // Each asker is a new user whose connection closes at the end of its turn, so the limit on
        // connections is never met. A hundred share each address, which makes twelve addresses
        // from 0 to 11.
        AddressedClient asker = From(fmt::format("127.0.1.{}", i / 100));
        askers.push_back(asker.SignIn());
        const std::string error = asker.ErrorOf(method::kUpdate, Json::Members{{node + "/" + askers.back(), request}});
        // The message itself is the key, so the comparison below also fails if some askers were
        // refused for another reason, such as writing too fast.
        ++tally[error.empty() ? "ok" : error];
    }
    EXPECT_EQ(tally, (std::map<std::string, int>{{"ok", 200},
                                                 {"Too many friend requests wait: one player may have 200.", 1000}}));
    const Json held = owner.Call(method::kGet, node);
    ASSERT_TRUE(held.IsObject());
    EXPECT_EQ(held.AsObject().size(), 200);

    // Accepting is no request, and makes room for another.
    const std::string& first = askers.front();
    const Json accepted = Json::Members{{"name", "owner"}, {"status", 2}, {"lastTimeOnline", -1}};
    EXPECT_EQ(
        owner.Outcome(method::kUpdate, Json::Members{{fmt::format("friendData/{}/{}", first, ownerId), accepted}}),
        "ok");
    // Status 2 turns the waiting request into a friend. 199 are left waiting, so the late asker
    // fits although the node still has 200 entries.
    EXPECT_EQ(owner.Outcome(method::kUpdate, Json::Members{{node + "/" + first + "/status", 2}}), "ok");
    AddressedClient late = From("127.0.0.24");
    EXPECT_EQ(late.Outcome(method::kUpdate, Json::Members{{node + "/" + late.SignIn(), request}}), "ok");
    EXPECT_EQ(owner.Outcome(method::kUpdate, Json::Members{{node, nullptr}}), "ok");
    EXPECT_EQ(owner.Call(method::kGet, node), Json());

    // One sender's requests in the nodes of many, also when they come in one update.
    AddressedClient sender = From("127.0.0.25");
    const std::string senderId = sender.SignIn();
    const auto requests = [&](int from, int count) {
        Json::Members update;
        for (int i = from; i < from + count; ++i) {
            update.emplace_back(fmt::format("friendData/p{}/{}", i, senderId), Json::Members{{"status", 0}});
        }
        return Json(std::move(update));
    };
    // The update is refused by what it would add up to, although nothing was sent before. The five
    // batches of 100 after it reach exactly 500.
    EXPECT_THAT(sender.ErrorOf(method::kUpdate, requests(0, 501)), HasSubstr("one player may send 500"));
    for (int from = 0; from < 500; from += 100) ASSERT_EQ(sender.Outcome(method::kUpdate, requests(from, 100)), "ok");
    EXPECT_THAT(sender.ErrorOf(method::kUpdate, requests(500, 1)), HasSubstr("one player may send 500"));
    // Asking again where one waits already takes no more.
    EXPECT_EQ(sender.Outcome(method::kUpdate, requests(0, 1)), "ok");
}

// Connections that end together leave their last words to be said one at a time, each in its turn with the requests
// that come in meanwhile, as their updates would have been.
TEST_F(CloudLimits, SayTheLastWordsOfConnectionsThatEndTogetherInTurnWithOtherRequests) {
    // 32 updates of 1000 records give the server 32000 to write at once, enough work for a ping to
    // overtake if the updates are taken in turn.
    constexpr int kUsers = 32;
    constexpr int kRecords = 1000;
    std::vector<AddressedClient> leaving;
    std::vector<std::string> tokens;
    std::vector<std::string> lastRecords;
    for (int user = 0; user < kUsers; ++user) {
        leaving.push_back(From(fmt::format("127.0.2.{}", user)));
        const std::string id = leaving.back().SignIn();
        tokens.push_back(leaving.back().token);
        Json::Members words;
        for (int i = 0; i < kRecords; ++i) words.emplace_back(fmt::format("userDatas/kind{}/{}", i, id), i);
        // The last record of each update stands for the whole of it. Its value is 999 and not
        // null, so said can tell it from a record that is not there yet.
        lastRecords.push_back(words.back().first);
        ASSERT_EQ(leaving.back().Outcome(method::kOnDisconnect, std::move(words)), "ok");
    }
    AddressedClient other = From("127.0.0.26");
    // Counts the users whose last words are in the store. It reads each record with its owner's
    // token, which is still good after that owner's connection has ended.
    const auto said = [&] {
        for (std::size_t user = 0; user < tokens.size(); ++user) {
            other.token = tokens[user];
            other.Send(method::kGet, lastRecords[user]);
        }
        return std::ranges::count_if(other.AwaitAll(),
                                     [](const ServerFrame& answer) { return !answer.value.IsNull(); });
    };
    // Destroying the clients ends all 32 connections together, and that is what sets off their
    // last words.
    leaving.clear();
    other.token.clear();
    EXPECT_EQ(other.Outcome(method::kPing), "ok");
    EXPECT_LT(said(), kUsers) << "the ping waited for them all";
    std::int64_t count = 0;
    // Counts again every 100 ms for at most 300 times, so the updates have half a minute and more
    // to finish.
    for (int wait = 0; wait < 300 && (count = said()) < kUsers; ++wait) std::this_thread::sleep_for(100ms);
    EXPECT_EQ(count, kUsers);
}

// Nodes on one store count together: a client that spreads its calls over two gets no more than from one. A node
// takes a few ahead for a key that it is asked for often, and gives back what it did not spend when they lapse.
TEST(CloudLimitsOverNodes, AClientAlternatingBetweenTwoNodesIsLimitedAsOnOne) {
    // At 0.001 a second it takes 1000 seconds to earn one call back, so within the test only the
    // burst counts and the expected numbers can be exact.
    constexpr char kSettings[] = R"({"backend": {"limits": {
        "writesPerUser": {"burst": 16, "perSecond": 0.001},
        "roomLookUpsPerAddress": {"burst": 5, "perSecond": 0.001}}}})";
    CloudProcess first(kSettings);
    if (!first.OnPostgres()) GTEST_SKIP() << "nodes share a store only on a PostgreSQL server";
    CloudProcess second(first, kSettings);

    AddressedClient nodes[] = {{first.Address(), "127.0.0.21"}, {second.Address(), "127.0.0.21"}};
    std::vector<ServerFrame> lookUps;
    for (int i = 0; i < 16; ++i) {
        nodes[i % 2].Send(method::kExists, CodeOf(i));
        // Waits for each answer before asking the other node, so the nodes are asked strictly in
        // turn. Two separate counts would let 10 through, and a shared one gives exactly 5.
        lookUps.push_back(nodes[i % 2].Await());
    }
    EXPECT_EQ(Tally(lookUps), (std::map<std::string, int>{{"ok", 5}, {"Throttled", 11}}));

    const std::string record = "userDatas/usersActiveData/" + nodes[0].SignIn();
    nodes[1].token = nodes[0].token;
    int written = 0;
    int value = 0;
    int lastWritten = -1;
    // The value grows with refused writes too, so each attempt has its own number and the record
    // shows which one was the last to be taken.
    const auto write = [&](int count) {
        for (int i = 0; i < count; ++i, ++value) {
            if (nodes[i % 2].Outcome(method::kUpdate, Json::Members{{record, value}}) != "ok") continue;
            ++written;
            lastWritten = value;
        }
    };
    write(30);
    EXPECT_LE(written, 16);
    EXPECT_GE(written, 14) << "each node holds at most one that it took ahead";
    // What the nodes took ahead lapses, and the rest of the burst is there to be spent, on either node.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    write(10);
    // The sleep earns next to nothing at this rate, so a total of 16 means that what lapsed was
    // given back and was not lost, nor granted twice.
    EXPECT_EQ(written, 16);
    EXPECT_EQ(nodes[1].Call(method::kGet, record), lastWritten) << "a refused write changed the record";

    // Another address is counted apart, on either node.
    EXPECT_EQ(AddressedClient(second.Address(), "127.0.0.22").Outcome(method::kExists, kRoom), "ok");
}

}  // namespace
}  // namespace platform::cloud
