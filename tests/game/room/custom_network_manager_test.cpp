/*
 * Tries the custom network manager on a device that is host and client at once. One test sends it
 * a message and expects the reply at the sender. The others spawn a player, press P and follow the
 * ping through the log and through the player's last result.
 */
#include "game/devtools/custom_network_manager.h"

#include <thread>

#include <arpa/inet.h>

#include "game/devtools/prototypes.h"
#include "platform/net/ping.h"
#include "platform/ui/input.h"
#include "support/test_device.h"

namespace game::devtools {
namespace {

using CustomManager = support::DeviceTest;

TEST_F(CustomManager, AnswersTheSender) {
    auto& manager = CreateObject("manager").Add<CustomNetworkManager>();
    // This manager is given no player prefab, and the exchange of messages needs no player.
    manager.autoCreatePlayer = false;
    manager.StartHost();
    std::string answer;
    // Registered before the message is sent, so that a handler is there when the reply comes.
    NetworkClient::Instance().RegisterHandler<MyCustomMessage>(this,
                                                               [&](const auto& reply) { answer = reply.message; });
    device.Step(5);
    NetworkClient::Instance().Send(MyCustomMessage{"Pip", "anybody there?"});
    device.Step(5);
    EXPECT_EQ(answer, "hello");
}

// Hosts on start and waits for the player to be spawned. An ASSERT that fails in SetUp keeps the
// test body from running, so the tests may use `player` unchecked.
class CustomPlayerPing : public CustomManager {
protected:
    void SetUp() override {
        auto& manager = CreateObject("manager").Add<CustomNetworkManager>();
        manager.hostsWhenStarted = true;
        manager.playerPrefab = Spawnable("CustomPlayer", {"", [](Object& player) { player.Add<CustomPlayer>(); }});
        ASSERT_TRUE(device.RunUntil([&] { return static_cast<bool>(player = FindComponent<CustomPlayer>()); }, 5));
    }

    // The echo keeps real time, so each frame waits a little for it.
    bool RunUntilLogged(std::string_view text) {
        return device.RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return device.Logged(text) > 0;
            },
            30);
    }

    Ref<CustomPlayer> player;
};

TEST_F(CustomPlayerPing, PGetsTheTimeOfAnEchoFromTheRemoteAddress) {
    if (Ping::Available() == Ping::Socket::None) GTEST_SKIP() << "no ICMP socket may be opened here";
    Input::Instance().TapKey(Key::P);
    ASSERT_TRUE(RunUntilLogged("Ping: "));
    // A ping that failed leaves -1, so zero or more means that an echo came back.
    EXPECT_GE(player->lastPing, 0);
    EXPECT_LT(player->lastPing, 1000);
}

TEST_F(CustomPlayerPing, ABreakEndsTheWaitAndABadAddressIsSaid) {
    player->forceBreak = true;
    Input::Instance().TapKey(Key::P);
    device.Run(1);
    EXPECT_EQ(device.Logged("Ping: "), 0);
    // With the break set, the wait ends before it logs even its first line.
    EXPECT_EQ(device.Logged("ping..."), 0);

    player->forceBreak = false;
    player->remoteIp = "nowhere";
    Input::Instance().TapKey(Key::P);
    ASSERT_TRUE(RunUntilLogged("Ping of nowhere failed"));
    EXPECT_EQ(device.Logged("Ping: "), 0);
    EXPECT_EQ(player->lastPing, -1);
}

TEST(CustomPlayerAddress, IsThisMachinesFirstIPv4AddressOrNothing) {
    const std::string address = CustomPlayer::LocalIPAddress();
    in_addr parsed{};
    // An empty address passes, for a machine without a network. Any other must be one that
    // inet_pton accepts, which it says by returning 1.
    EXPECT_TRUE(address.empty() || inet_pton(AF_INET, address.c_str(), &parsed) == 1) << address;
}

}  // namespace
}  // namespace game::devtools
