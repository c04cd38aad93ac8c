#include "platform/net/transport/transport.h"

#include "platform/engine/time.h"
#include "support/test_cluster.h"

namespace platform::net {
namespace {

// A transport that writes down what happens to it.
struct End final : Referable {
    End() {
        transport.onServerConnected.Subscribe(this, [this](ConnectionId id) { open.insert(id); });
        transport.onServerDisconnected.Subscribe(this, [this](ConnectionId id) { closed += int(open.erase(id)); });
        transport.onServerData.Subscribe(this,
                                         [this](ConnectionId, ByteView bytes) { got.emplace_back(AsText(bytes)); });
        transport.onClientData.Subscribe(this, [this](ByteView bytes) { got.emplace_back(AsText(bytes)); });
        transport.onClientDisconnected.Subscribe(this, [this] { ++closed; });
        transport.onError.Subscribe(this, [this](const std::string& why) { error = why; });
    }

    Transport transport;
    std::set<ConnectionId> open;
    int closed = 0;
    std::vector<std::string> got;
    std::string error;
};

class Link {
protected:
    explicit Link(bool realTcp, LineQuality line = {})
        : cluster({.realTcp = realTcp}), phone(cluster.Add({.name = "phone", .line = line})) {
        machine.Do([&] { server.transport.Listen(0); });
    }

    void Connect() {
        phone.Do([&] { client.transport.Connect("localhost", server.transport.ListeningPort()); });
        ASSERT_TRUE(cluster.RunUntil([&] { return client.transport.IsConnected() && !server.open.empty(); }));
    }

    support::TestCluster cluster;
    Device& machine = cluster.Add({.name = "server"});
    Device& phone;
    End& server = machine.GetRuntime().Service<End>();
    End& client = phone.GetRuntime().Service<End>();
};

class EitherNetwork : public testing::TestWithParam<bool>, protected Link {
protected:
    EitherNetwork() : Link(GetParam()) {}

    std::unique_ptr<Stream> ConnectRaw() {
        auto stream =
            phone.Do([&] { return Network::Instance().Connect("localhost", server.transport.ListeningPort()); });
        EXPECT_TRUE(cluster.RunUntil([&] { return stream->GetState() == Stream::State::Open; }));
        return stream;
    }
};

INSTANTIATE_TEST_SUITE_P(Transport, EitherNetwork, testing::Bool(),
                         [](const auto& info) { return info.param ? "Tcp" : "Simulated"; });

TEST_P(EitherNetwork, PacketsArriveWholeAndInOrderUpToTheLimit) {
    Connect();
    std::vector<std::string> sent;
    for (const std::size_t size : {1, 127, 128, 65536, 20000, 65536, 65536, 65536, 65536, 3}) {
        EXPECT_TRUE(client.transport.ClientSend(AsBytes(sent.emplace_back(size, 'a' + sent.size()))));
    }
    EXPECT_FALSE(client.transport.ClientSend(Bytes(65537)));
    EXPECT_FALSE(client.transport.ClientSend({}));
    ASSERT_TRUE(cluster.RunUntil([&] { return server.got.size() == sent.size(); }));
    EXPECT_TRUE(server.got == sent);
    EXPECT_TRUE(IsLoopback(server.transport.AddressOf(1)));
}

TEST_P(EitherNetwork, LastWordsArriveBeforeTheDisconnect) {
    Connect();
    server.transport.ServerSend(1, AsBytes("bye"));
    server.transport.ServerDisconnect(1);
    EXPECT_EQ(server.closed, 0);
    ASSERT_TRUE(cluster.RunUntil([&] { return client.closed == 1 && server.closed == 1; }));
    EXPECT_EQ(client.got, std::vector<std::string>{"bye"});
}

TEST_P(EitherNetwork, AKilledDeviceAndAClosedPortBothEndInADisconnect) {
    Connect();
    const std::uint16_t port = server.transport.ListeningPort();
    machine.Kill();
    ASSERT_TRUE(cluster.RunUntil([&] { return client.closed == 1; }, 5));

    phone.Do([&] { client.transport.Connect("localhost", port); });
    EXPECT_EQ(client.closed, 1);
    EXPECT_TRUE(cluster.RunUntil([&] { return client.closed == 2; }, 5));
}

TEST_P(EitherNetwork, ABoundPortIsNamedInTheError) {
    const std::uint16_t port = server.transport.ListeningPort();
    try {
        phone.Do([&] { client.transport.Listen(port); });
        FAIL() << "two listen on one port";
    } catch (const NetworkError& error) {
        EXPECT_EQ(error.what(), fmt::format("cannot listen on port {} of 127.0.0.1: Address already in use", port));
    }
}

TEST_P(EitherNetwork, ABadFrameOrSilenceCostsOnlyThatPeer) {
    Connect();
    client.transport.ClientSend(AsBytes("hello"));
    const Bytes openings[] = {{0}, {0x81, 0x80, 0x04}, {0x80, 0x80, 0x80, 0x80, 1}, {5, 'h', 'a'}, {}};
    std::vector<std::unique_ptr<Stream>> strangers;
    for (const Bytes& bytes : openings) strangers.emplace_back(ConnectRaw())->Write(bytes);

    ASSERT_TRUE(cluster.RunUntil([&] { return server.closed == 3; }, 5));
    cluster.clock->Advance(10);
    ASSERT_TRUE(cluster.RunUntil([&] { return server.closed == 5; }, 5));
    EXPECT_EQ(server.open, std::set{1});
    EXPECT_EQ(server.got, std::vector<std::string>{"hello"});
}

TEST_P(EitherNetwork, APeerThatDoesNotReadIsDropped) {
    const auto deaf = ConnectRaw();
    deaf->Write(Bytes{1, 'x'});
    ASSERT_TRUE(cluster.RunUntil([&] {
        server.transport.ServerSend(1, Bytes(60'000));
        return server.closed == 1;
    }));
    EXPECT_TRUE(server.error.ends_with("does not read what it is sent")) << server.error;
}

class SlowLine : public testing::Test, protected Link {
protected:
    SlowLine() : Link(false, {.latency = 0.15, .jitter = 0.03}) {}
};

TEST_F(SlowLine, DelaysStallsAndCutsHoldPacketsBackAndLoseNone) {
    Connect();
    const auto secondsToArrive = [&] {
        const double start = cluster.Now();
        const std::size_t before = server.got.size();
        client.transport.ClientSend(AsBytes("x"));
        return cluster.RunUntil([&] { return server.got.size() > before; }, 5) ? cluster.Now() - start : -1;
    };
    for (int i = 0; i < 20; ++i) EXPECT_NEAR(secondsToArrive(), 0.175, 0.045);
    phone.Stall(2);
    EXPECT_NEAR(secondsToArrive(), 2, 0.05);

    phone.PullCable();
    EXPECT_EQ(secondsToArrive(), -1);
    phone.PlugCable();
    cluster.Step();
    EXPECT_EQ(server.got.size(), 22u);
    EXPECT_EQ(server.closed + client.closed, 0);
}

// A room server keeps its own tick rate among phones that run at their displays' pace.
TEST(SlowerDevice, RunsAFrameOnlyWhenItsPeriodHasPassedAndSeesAllTheTimeThatDid) {
    support::TestCluster cluster;
    Device& phone = cluster.Add({.name = "phone"});
    Device& server = cluster.Add({.name = "server"});
    server.SetFramePeriod(1 / 30.0);
    cluster.Run(2);
    EXPECT_EQ(phone.Do([] { return Time::Frame(); }), 120);
    EXPECT_EQ(server.Do([] { return Time::Frame(); }), 61);  // at once, and then once every second frame
    EXPECT_NEAR(server.Do([] { return Time::Delta(); }), 1 / 30.0, 1e-4);
    EXPECT_NEAR(server.Do([] { return Time::Now(); }), phone.Do([] { return Time::Now(); }), 1 / 30.0);
}

}  // namespace
}  // namespace platform::net
