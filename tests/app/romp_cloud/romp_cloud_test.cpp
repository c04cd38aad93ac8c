// The real program, over real sockets.

#include <csignal>
#include <future>
#include <random>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "platform/cloud/protocol/game_sessions.h"
#include "platform/cloud/sockets/web_connector.h"
#include "platform/cloud/web.h"
#include "support/addressed_client.h"
#include "support/cloud_process.h"
#include "support/cloud_test.h"
#include "support/test_postgres.h"

namespace platform::cloud {
namespace {

using namespace support;
using namespace std::chrono_literals;
using testing::HasSubstr;

// Two kinds of client are used here. Connection, Auth, Database and Web are the app's own
// services, which move only while the device runs its frames, so waiting for them goes through
// RunUntil or Await. BareClient and AddressedClient send single requests and let a test hold
// several users at once.
class RompCloud : public DeviceTest {
protected:
    static constexpr char kRoom[] = "roomData/ABCDEF";

    // The device's clock runs no faster than the real one, so that its time-outs are fair.
    bool RunUntil(const std::function<bool()>& done) {
        // Sleeps before each look at the condition. The condition is called again on every frame,
        // so tests also use it to do work, such as taking in what has arrived.
        return device.RunUntil([&] {
            std::this_thread::sleep_for(std::chrono::duration<double>(TestDevice::kFrame));
            return done();
        });
    }

    template <class T>
    Result<T> Await(const Answer<T>& answer) {
        // A time-out is recorded as a failure but does not stop the test here, since this function
        // has to return a result.
        EXPECT_TRUE(RunUntil([&] { return answer.IsReady(); }));
        return answer.Result();
    }

    // Puts real sockets behind the app's services. Tests hand the same connector to their bare
    // clients, so both kinds take the same way to the server.
    Connector& connector = device.runtime.Provide<Connector, WebConnector>();
};

// Runs the same round twice, first in the clear and then under TLS: an account, a write,
// downloads, a last write before going offline, and an orderly end.
TEST_F(RompCloud, ServesEveryServiceInTheClearAndUnderTlsAndEndsOnRequest) {
    // It looks the room up again and again, faster than a stranger may.
    for (const char* settings : {R"({"backend": {"limits": {"exemptLoopback": true}}})",
                                 R"({"backend": {"tlsOnLoopback": true, "limits": {"exemptLoopback": true}}})"}) {
        SCOPED_TRACE(settings);
        CloudProcess server(settings);
        const std::string zip(3'000'000, 'z');
        // Written into the data folder while the server is running, so the download shows that
        // packs are not only looked for at the start.
        server.data.Write("packs/game.zip", zip);
        Connection::Instance().SetEndpoint(server.Address());

        const auto login = Await(ProviderAccounts::Create(Provider::Social, "Ann", "correct horse"));
        const std::string record = "userDatas/usersActiveData/" + Await(Auth::Instance().SignIn(login->credential))->id;
        EXPECT_EQ(Outcome(Await(ProviderAccounts::LogIn(Provider::Social, "Ann", "wrong horse"))), "Unauthenticated");
        EXPECT_EQ(Outcome(Await(Database::Instance().Set(record, 1))), "ok");
        EXPECT_EQ(*Await(Web::Instance().Download("/health")), "ok\n");
        // Compared inside EXPECT_TRUE, so that a failure does not print three million characters
        // twice.
        EXPECT_TRUE(*Await(Web::Instance().Download("/packs/game.zip")) == zip);
        EXPECT_EQ(Outcome(Await(Web::Instance().Download("/packs/game.zip", {.sizeLimit = 10}))), "TooLarge");

        // As when the app is minimised: the last write leaves though no frame follows.
        Database::Instance().Set(kRoom, "last word");
        // The answer to the write above is not awaited, and no frame runs between the two calls.
        // The other client therefore looks from outside, up to 500 times at 10 ms, until the room
        // is there.
        Connection::Instance().GoOffline();
        BareClient other(connector, server.Address());
        for (int tries = 0; tries < 500 && other.Call(method::kGet, kRoom).IsNull(); ++tries)
            std::this_thread::sleep_for(10ms);
        EXPECT_EQ(other.Call(method::kGet, kRoom), "last word");

        // Only its maker may withdraw the room.
        Connection::Instance().GoOnline();
        EXPECT_EQ(Outcome(Await(Database::Instance().Remove(kRoom))), "ok");
        // Auth is shared by both rounds, and the next server does not know this account, so its
        // sign-in must not be carried over.
        Auth::Instance().SignOut();
        server.Process().Signal(SIGTERM);
        // A status of 0 means that the process ended by itself after the signal, with its work
        // wound up, and was not struck down by it.
        EXPECT_EQ(server.Process().Wait(), 0);
    }
}

// The fingerprint is part of the address that players are given. It must stay the same over a
// restart, and no connection may come about without the right one.
TEST_F(RompCloud, KeepsItsCertificateAndIsTrustedOnlyByItsFingerprint) {
    CloudProcess server(R"({"backend": {"tlsOnLoopback": true}})");
    const Endpoint first = server.Address();
    server.Restart();
    // Compares host, port and fingerprint together. A certificate made anew at each start would
    // change the last of these and lock out everyone who knows the old address.
    EXPECT_EQ(server.Address(), first);

    // The other server is given a certificate, which happens to be the first one's.
    const std::string identity = server.data.Path() / "identity.pem";
    // The one file holds both the certificate and its key, so its path fills both settings. The
    // doubled braces are how fmt writes a single one.
    const CloudProcess other(fmt::format(
        R"({{"backend": {{"tlsOnLoopback": true, "certificate": "{0}", "privateKey": "{0}"}}}})", identity));
    EXPECT_EQ(other.Address().fingerprint, first.fingerprint);

    // A plain web address has no place for a fingerprint, so the server's own certificate cannot
    // be accepted here, although the server is the right one.
    const auto unpinned = Await(Web::Instance().Download(fmt::format("https://127.0.0.1:{}/health", first.port)));
    EXPECT_THAT(unpinned.GetError().message, testing::HasSubstr("could not prove"));
    Connection::Instance().SetEndpoint({first.host, first.port, std::string(64, '0')});
    EXPECT_THAT(Await(Database::Instance().Get(kRoom)).GetError().message, testing::HasSubstr("could not prove"));
    Connection::Instance().SetEndpoint({first.host, first.port});
    EXPECT_EQ(Outcome(Await(Database::Instance().Get(kRoom))), "Unavailable");
}

// Whether the operator made the folder, or an earlier run left its files readable, nobody else may read them.
TEST_F(RompCloud, KeepsItsFolderAndFilesToItself) {
    namespace fs = std::filesystem;
    // TLS is switched on so that the server writes an identity.pem, the file that matters most to
    // keep private.
    CloudProcess server(R"({"backend": {"tlsOnLoopback": true}})");
    const fs::path folder = server.data.Path();
    std::vector<std::string> files{"identity.pem"};
    // SQLite keeps the last two beside its database only while it is in use, so the modes are read
    // while the server runs and after something has been written.
    if (!server.OnPostgres()) files.insert(files.end(), {"store.sqlite", "store.sqlite-wal", "store.sqlite-shm"});
    const auto modeOf = [](const fs::path& path) {
        // The mask leaves the nine permission bits, which the octal format turns into text such as
        // 700 or 600.
        return fmt::format("{:o}", static_cast<int>(fs::status(path).permissions() & fs::perms::all));
    };
    const auto signInAndWrite = [&] {
        BareClient client(connector, server.Address());
        const std::string id = client.SignIn();
        client.Call(method::kUpdate, Json::Members{{"userDatas/usersActiveData/" + id, 1}});
    };
    // Kills the server first, so that it cannot put any modes right in the meantime, and then
    // makes the folder and everything in it readable to all.
    const auto loosen = [&] {
        server.Kill();
        fs::permissions(folder, static_cast<fs::perms>(0755));
        for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry, static_cast<fs::perms>(0644));
    };

    loosen();
    // With the files gone, the first run starts in a loose folder and must create them itself. The
    // call of loosen at the end of that run leaves loose files behind, which is what the second
    // run is about.
    for (const std::string& file : files) fs::remove(folder / file);
    for (const char* run : {"in a folder that the operator made", "over the loose files of an earlier run"}) {
        SCOPED_TRACE(run);
        server.Restart();
        signInAndWrite();
        EXPECT_EQ(modeOf(folder), "700");
        for (const std::string& file : files) EXPECT_EQ(modeOf(folder / file), "600") << file;
        loosen();
    }
}

// Tells two kinds of failure apart by exit status: 2 when the options cannot be used as given, and
// 1 when they are fine but the server cannot start with them.
TEST_F(RompCloud, RefusesBadOptionsWithStatusTwoAndATakenPortWithOne) {
    const CloudProcess server;
    // The misspelt name must be refused and not passed over, or an operator would believe that a
    // setting was in force.
    server.data.Write("bad.json", R"({"backend": {"prot": 1}})");
    const auto statusOf = [&](const std::string& option, const std::string& value) {
        // The child gets a folder of its own, so it cannot fail merely because the running server
        // holds the store. Wait gives its exit status.
        return ChildProcess("romp-cloud", {"--data", server.data.Path() / "second", option, value}).Wait();
    };
    EXPECT_EQ(statusOf("--port", "70000"), 2);
    EXPECT_EQ(statusOf("--settings", server.data.Path() / "bad.json"), 2);
    EXPECT_EQ(statusOf("--port", std::to_string(server.Address().port)), 1);
    // A node of rooms alone shares the store of the nodes that serve the players.
    EXPECT_EQ(statusOf("--pool-only", "--port=0"), 2);
}

// The listener speaks WebSocket by hand over a bare stream, because the test must decide when
// bytes are read. After its request is answered it reads nothing until the writer has finished.
TEST_F(RompCloud, DropsAListenerThatDoesNotReadAndServesTheOthers) {
    // Its writer is faster than a stranger may be.
    const CloudProcess server(R"({"backend": {"limits": {"exemptLoopback": true}}})");
    BareClient listener(connector, server.Address());
    // Only lends its token: a room may be listened to only by the signed-in, and the bare stream
    // cannot easily sign in itself.
    listener.SignIn();
    const auto stream = net::Network::Instance().Connect(server.Address().host, server.Address().port);
    std::vector<std::uint8_t> buffer(1 << 20);
    // Waits for some bytes to come back, so the handshake is over before the request is sent, and
    // the listener is in place before the first write.
    const auto exchange = [&](const std::string& bytes) {
        ASSERT_TRUE(RunUntil([&] { return stream->GetState() == net::Stream::State::Open; }));
        ASSERT_EQ(stream->Write(net::AsBytes(bytes)), bytes.size());
        ASSERT_TRUE(RunUntil([&] { return stream->Read(buffer) > 0; }));
    };
    exchange(
        "GET /live HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
        "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    const std::string listen = Encode(RequestFrame{1, method::kListen, listener.token, ToJson(Listen{1, kRoom})});
    // The frame below gives its length in two bytes, so the request must stay under 65536 bytes.
    ASSERT_LT(listen.size(), 1 << 16);
    // A WebSocket frame by hand: 0x82 is a whole binary message, and the next byte says that it is
    // masked and that a length of 16 bits follows, high byte first. A request of 300 bytes would
    // give 1 and 44. The four bytes of the mask come last.
    exchange(std::string{'\x82', static_cast<char>(0x80 | 126), static_cast<char>(listen.size() >> 8),
                         static_cast<char>(listen.size() & 0xff), 0, 0, 0, 0} +
             listen);

    // Far more than the server's backlog and the system's buffers hold together.
    constexpr std::size_t kPushed = 32 << 20;
    BareClient writer(connector, server.Address());
    // 32 MiB over 8000 gives 4194 writes, each of which is also due to the silent listener.
    for (std::size_t i = 0; i < kPushed / 8000; ++i) {
        writer.Send(method::kUpdate, Json::Members{{kRoom, std::string(8000, 'x')}});
    }
    writer.Await();

    std::size_t received = 0;
    EXPECT_TRUE(RunUntil([&] {
        // Only now is the stream read. What the system had already buffered still arrives before
        // the stream shows as closed.
        received += stream->Read(buffer);
        return stream->GetState() == net::Stream::State::Closed;
    }));
    // A server that kept everything for the slow listener would deliver more than 32 MiB. Less
    // than half of that shows that it gave up on the connection.
    EXPECT_LT(received, kPushed / 2);
}

// A user whose every update puts the next number into three records.
struct Counter {
    static constexpr int kInFlight = 40;

    // The paths lie in different collections and at different depths, one of them inside a score,
    // so that an update has to hold together across several records.
    std::array<std::string, 3> Paths() const {
        return {"userDatas/first/" + id, "userDatas/second/" + id + "/deep/down",
                "scores/scores_global/" + id + "/crown"};
    }

    // The token is copied before emplace destroys the old client. Only the first call signs in;
    // later ones go on as the same user, which is needed to find and to change the same records.
    void Reconnect(Connector& connector, const Endpoint& server) {
        const std::string token = client ? client->token : "";
        client.emplace(connector, server);
        client->token = token;
        if (id.empty()) id = client->SignIn();
    }

    void TakeAnswers() {
        // Takes what has already arrived and does not wait. Each answer stands for one write, so
        // counting them is enough and their numbers are not looked at.
        while (const auto frame = client->Poll()) {
            ASSERT_FALSE(frame->error) << frame->error->message;
            ++acknowledged;
        }
    }

    void Write() {
        TakeAnswers();
        // Keeps 40 writes on their way, so that a kill at any moment meets some that are sent and
        // not yet answered. With 100 acknowledged it sends up to number 140.
        while (sent < acknowledged + kInFlight) {
            Json::Members update;
            ++sent;
            for (const std::string& path : Paths()) update.emplace_back(path, sent);
            client->Send(method::kUpdate, update);
        }
    }

    // Needs a new connection, so Reconnect has to come first.
    void CheckWhatSurvived() {
        std::vector<Json> values;
        for (const std::string& path : Paths()) values.push_back(client->Call(method::kGet, path));
        EXPECT_THAT(values, testing::Each(values[0])) << "an update was half applied";
        // Nothing is stored if the first kill came before any write was committed, and that counts
        // as 0.
        const std::int64_t stored = values[0].IsNull() ? 0 : values[0].AsInteger();
        EXPECT_GE(stored, acknowledged) << "an acknowledged write was lost";
        // Goes on from what is stored. With 100 acknowledged, 140 sent and 120 stored, the next
        // write is 121. Without this the 40 places would stay taken by writes whose answers died
        // with the server, and Write would send nothing more.
        sent = acknowledged = stored;
    }

    std::optional<BareClient> client;
    std::string id;
    std::int64_t sent = 0;
    std::int64_t acknowledged = 0;
};

// In each of twelve rounds the server is killed at a random moment while eight users write, then
// started again and asked what it kept. One listener of the app lives through all the rounds.
TEST_F(RompCloud, KilledUnderLoadItLosesNoAcknowledgedWriteAndListenersResume) {
    // Its users write far faster than any player would.
    CloudProcess server(
        R"({"backend": {"limits": {"exemptLoopback": true, "writesPerUser": {"burst": 1000000, "perSecond": 1000000}}}})");
    std::array<Counter, 8> counters;
    for (Counter& counter : counters) counter.Reconnect(connector, server.Address());

    Connection::Instance().SetEndpoint(server.Address());
    ASSERT_TRUE(Await(Auth::Instance().SignInAnonymously())) << "only the signed-in may listen to a room";
    Json heard;
    // Set up once and never renewed, as is the endpoint. The app has to find the server again and
    // resume the listener by itself after each restart.
    Database::Instance().OnValue(kRoom, this, [&](const auto& report) { heard = report->value; });

    std::mt19937 random(std::random_device{}());
    for (int round = 0; round < 12; ++round) {
        // Between 20 and 319 ms, so that the kill falls at another point of the server's work in
        // each round.
        const auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(20 + random() % 300);
        while (std::chrono::steady_clock::now() < killAt) {
            for (Counter& counter : counters) counter.Write();
            std::this_thread::sleep_for(200us);
        }
        server.Kill();
        // Reads each connection to its end, because answers that left before the kill may still be
        // on their way. Leaving them out would make the check for lost writes too mild.
        for (Counter& counter : counters) {
            while (!counter.client->IsClosed()) counter.TakeAnswers();
        }

        server.Restart();
        for (Counter& counter : counters) {
            counter.Reconnect(connector, server.Address());
            counter.CheckWhatSurvived();
        }
        // The same user writes the room in each round and so stays its maker. The number of the
        // round is new each time, so an older report cannot satisfy the wait below.
        counters[0].client->Call(method::kUpdate, Json::Members{{kRoom, round}});
        ASSERT_TRUE(RunUntil([&] { return heard == round; }));
    }
    // Guards against a run in which nothing was ever written and all the checks passed on zeros.
    EXPECT_GT(counters[0].acknowledged, 0);
}

// Any node takes any client: a token from one is good on the other, and what is written on one reaches listeners on
// the other, in order, also when the writer's node has been killed and started again.
TEST_F(RompCloud, NodesOnOneStoreServeEachOthersClientsAndListeners) {
    // The writer is on the first node and the listener on the second, so each value has to cross
    // between them through the store they share.
    CloudProcess first;
    if (!first.OnPostgres()) GTEST_SKIP() << "nodes share a store only on a PostgreSQL server";
    CloudProcess second(first, "{}");

    BareClient writer(connector, first.Address());
    const std::string record = "userDatas/usersActiveData/" + writer.SignIn();
    BareClient reader(connector, second.Address());
    reader.token = writer.token;
    reader.Call(method::kListen, ToJson(Listen{1, record}));

    std::vector<std::int64_t> heard;
    // Gathers values over many frames and stops once the newest is the one awaited. Frames without
    // a topic are answers to requests and are passed over.
    const auto hearUntil = [&](std::int64_t last) {
        return RunUntil([&] {
            while (const auto frame = reader.Poll()) {
                if (frame->topic)
                    heard.push_back(FromJson<ListenerChanges>(frame->value).valuesByPath[record].AsInteger());
            }
            return !heard.empty() && heard.back() == last;
        });
    };
    for (int value = 1; value <= 20; ++value) writer.Call(method::kUpdate, Json::Members{{record, value}});
    ASSERT_TRUE(hearUntil(20)) << testing::PrintToString(heard);
    // Each write was answered before the next was sent, so the commits follow the values. Skipped
    // or repeated values would pass here; 1, 3, 2 would not.
    EXPECT_TRUE(std::ranges::is_sorted(heard)) << "each change in the order of its commit";

    first.Kill();
    first.Restart();
    // The old connection died with its node, so a new one carries on with the same token. The
    // reader stays connected to the second node all the while.
    BareClient again(connector, first.Address());
    again.token = writer.token;
    again.Call(method::kUpdate, Json::Members{{record, 21}});
    EXPECT_TRUE(hearUntil(21));
}

// A node of a host's rooms alone hears only what room servers ask, on loopback, and registers its host.
TEST_F(RompCloud, APoolOnlyNodeServesRoomServersAloneAndRegistersItsHost) {
    const std::optional<TestDatabase> database = TestDatabaseIfAny();
    if (!database) GTEST_SKIP() << "nodes share a store only on a PostgreSQL server";
    const CloudProcess pool(fmt::format(R"({{"backend": {{"postgres": "{}"}},
        "fleet": {{"poolOnly": true, "maxProcesses": 2, "publicAddress": "192.0.2.7", "host": "rooms-1"}}}})",
                                        database->Connection()));
    EXPECT_EQ(pool.Address().host, "127.0.0.1");

    AddressedClient player(pool.Address(), "127.0.0.1");
    EXPECT_EQ(player.Outcome(method::kPing), "ok");
    // The arguments are left empty, as the refusal is expected from the method alone.
    for (const char* refused : {method::kSignInAnonymously, method::kGet, method::kSearchSessions}) {
        EXPECT_THAT(player.ErrorOf(refused, {}), HasSubstr("only the room servers of its host")) << refused;
    }
    // The answer differs from the refusals above: this method is heard here, and it is the token
    // that is turned down.
    EXPECT_EQ(player.Outcome(method::kProcessReady, ToJson(ProcessReport{.token = "not one of its rooms"})), "Denied");
    // Asks the database again on each frame, because the host may be entered some time after the
    // node has begun to answer.
    EXPECT_TRUE(RunUntil([&] {
        return database->Column("SELECT address FROM fleet_hosts WHERE host = 'rooms-1'") ==
               std::vector<std::string>{"192.0.2.7"};
    }));
}

// A crash of the database server fails what needed it, and nothing more: the node lives on and serves again once the
// server is back.
TEST_F(RompCloud, ADatabaseServerThatDiesFailsRequestsUntilItReturns) {
    // A database server of its own, so that killing it disturbs no other test.
    const OwnPostgresServer postgres;
    CloudProcess server(fmt::format(R"({{"backend": {{"postgres": "{}"}}}})", postgres.Connection()));
    BareClient client(connector, server.Address());
    const std::string record = "userDatas/usersActiveData/" + client.SignIn();
    client.Call(method::kUpdate, Json::Members{{record, 1}});

    postgres.Kill();
    // Call throws when the answer is an error. Reading fails as well as writing, so the node does
    // not answer from memory while its store is gone.
    EXPECT_THROW(client.Call(method::kUpdate, Json::Members{{record, 2}}), Failure);
    EXPECT_THROW(client.Call(method::kGet, record), Failure);
    postgres.Start();
    // The value is still 1, so the write that failed was not kept back and applied later. The same
    // connection goes on being used, and the node is never started again.
    EXPECT_EQ(client.Call(method::kGet, record), 1);
    client.Call(method::kUpdate, Json::Members{{record, 3}});
    EXPECT_EQ(client.Call(method::kGet, record), 3);
    EXPECT_FALSE(server.Process().HasEnded());
}

// A change that a node acknowledged just before the database server died reaches the other nodes' listeners once it
// is back, though the server's notice of it may have died with it.
TEST_F(RompCloud, ChangesAcknowledgedAsTheDatabaseServerDiesReachTheOtherNodesWhenItReturns) {
    // Writes through one node until the database server is dead, then expects the listener on the
    // other node to hear every acknowledged value once it is back.
    if (!TestPostgresServer()) GTEST_SKIP() << "nodes share a store only on a PostgreSQL server";
    const OwnPostgresServer postgres;
    // A write every half millisecond comes to as many as 2000 a second from one user at one
    // address, so both limits are raised far above that.
    const std::string settings = fmt::format(
        R"({{"backend": {{"postgres": "{}", "limits": {{"writesPerUser": {{"burst": 100000, "perSecond": 100000}},
        "writesPerAddress": {{"burst": 100000, "perSecond": 100000}}}}}}}})",
        postgres.Connection());
    const CloudProcess first(settings);
    const CloudProcess second(first, settings);

    BareClient writer(connector, first.Address());
    const std::string record = "userDatas/usersActiveData/" + writer.SignIn();
    BareClient reader(connector, second.Address());
    reader.token = writer.token;
    reader.Call(method::kListen, ToJson(Listen{1, record}));
    // A set, because here it only matters that a value was heard, and not how often or in which
    // order.
    std::set<std::int64_t> heard;
    const auto hear = [&] {
        while (const auto frame = reader.Poll()) {
            if (frame->topic) heard.insert(FromJson<ListenerChanges>(frame->value).valuesByPath[record].AsInteger());
        }
    };

    // Each write is its request's number, and some are still on their way when the server dies.
    std::set<std::int64_t> acknowledged;
    std::int64_t sent = 0;
    std::int64_t answered = 0;
    // Counts failed requests too, so that the end of the answers can be seen, but keeps only the
    // numbers of those that succeeded.
    const auto takeAnswers = [&] {
        while (const auto frame = writer.Poll()) {
            if (frame->topic) continue;
            ++answered;
            if (!frame->error) acknowledged.insert(frame->id);
        }
    };
    const auto write = [&] {
        // The first write is request 2 and carries the value 2. An answer's id is therefore the
        // value itself, and can be compared directly with what the listener heard.
        const std::int64_t next = sent + 2;  // the sign-in was the first request
        ASSERT_EQ(writer.Send(method::kUpdate, Json::Members{{record, next}}), next);
        ++sent;
        takeAnswers();
        hear();
        std::this_thread::sleep_for(500us);
    };
    std::mt19937 random(std::random_device{}());
    const auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(100 + random() % 200);
    while (std::chrono::steady_clock::now() < killAt) write();
    // The writes go on until the server is dead, so that the last are acknowledged as it dies.
    std::future<void> killed = std::async(std::launch::async, [&] { postgres.Kill(); });
    while (killed.wait_for(0s) != std::future_status::ready) write();
    // Joins the thread and passes on an exception if the kill failed.
    killed.get();
    // Each request must get an answer, be it an error, before the server is started again. After
    // this no write is pending, and the set of acknowledged values is final.
    ASSERT_TRUE(RunUntil([&] {
        takeAnswers();
        hear();
        return answered == sent;
    }));
    // With nothing acknowledged, the check at the end would hold without having shown anything.
    ASSERT_FALSE(acknowledged.empty());
    postgres.Start();

    const auto unheard = [&] {
        std::vector<std::int64_t> missed;
        // Needs both ranges sorted, which sets are. With 2, 3 and 4 acknowledged and 2 and 4 heard
        // it gives 3, so hearing only the latest value is not enough.
        std::ranges::set_difference(acknowledged, heard, std::back_inserter(missed));
        return missed;
    };
    EXPECT_TRUE(RunUntil([&] {
        hear();
        return unheard().empty();
    })) << unheard().size()
        << " of " << acknowledged.size() << " acknowledged changes were never heard";
}

}  // namespace
}  // namespace platform::cloud
