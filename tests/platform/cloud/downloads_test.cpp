/*
 * Plays a client against a simulated cloud server and checks what reaches the caller when edits,
 * outages, cut lines and bad names come between. A request starts on the phone through Do or Call,
 * the cluster then runs so that both sides make headway, and the outcome is read from the result.
 * Several tests change the server between start and result, so the order of those lines is what
 * they test. The last two tests use no phone: one works on a lone device, the other only parses
 * addresses.
 */
#include <gmock/gmock.h>

#include "platform/cloud/analytics.h"
#include "platform/cloud/packs.h"
#include "platform/cloud/remote_config.h"
#include "platform/cloud/web.h"
#include "platform/engine/files.h"
#include "support/cloud_test.h"

namespace platform::cloud {
namespace {

using namespace support;

class CloudServices : public CloudTest {
protected:
    // Returns before the transfer has ended, so a test can watch progress or disturb the server
    // before it awaits the result.
    std::shared_ptr<const PackDownload> StartDownload(const std::string& name) {
        return phone.Do([&] { return Packs::Instance().Download(name); });
    }

    net::Device& phone = AddPhone(folder.Path());
    // Large enough for progress to be caught between 0 and 1, and far over the limit of 1000 in
    // BadDownloadsFail.
    const std::string zip = std::string(300'000, 'z');
};

TEST_F(CloudServices, TheOperatorsEditsLieOverTheDefaultsOnceActivated) {
    RemoteConfig& config = phone.Do(RemoteConfig::Instance);
    config.SetDefaults(R"({"rounds": 4, "greeting": "hi"})"_json);
    EXPECT_EQ(Outcome(Call(phone, &RemoteConfig::Fetch)), "ok");

    server.SetConfig(R"({"rounds": 6, "shop": {"open": true}})");
    Call(phone, &RemoteConfig::Fetch);
    // A fetch only sets the new values aside: rounds stays at the default 4 until Activate makes
    // it 6.
    EXPECT_EQ(config.GetValue("rounds"), 4);
    config.Activate();
    EXPECT_EQ(config.GetValue("rounds"), 6);
    // The operator's text has no greeting, so the default shows through.
    EXPECT_EQ(config.GetText("greeting"), "hi");
    EXPECT_EQ(config.GetText("shop"), R"({"open":true})");

    // The JSON breaks off after the comma. The fetch fails, and a further Activate must leave the
    // earlier 6 in force.
    server.SetConfig(R"({"rounds": 7,)");
    EXPECT_EQ(Outcome(Call(phone, &RemoteConfig::Fetch)), "Unavailable");
    EXPECT_EQ(server.Device().Logged("config.json"), 1);
    config.Activate();
    EXPECT_EQ(config.GetValue("rounds"), 6);
}

TEST_F(CloudServices, EventsLoggedWhileTheServerIsDownArriveInOrder) {
    server.Kill();
    std::vector<std::string> names;
    phone.Do([&] {
        // This event is refused for its size, so its name is not in the expected list. Coming
        // first, it would hold up the 120 behind it if it stayed queued.
        Analytics::Instance().LogEvent("too large", {{"text", std::string(5000, 'x')}});
        for (int i = 0; i < 120; ++i)
            Analytics::Instance().LogEvent(names.emplace_back(fmt::format("e{}", i)), {{"i", i}});
    });
    cluster.Run(1);
    server.Restart();
    cluster.Run(10);
    EXPECT_EQ(server.Events(), names);
}

TEST_F(CloudServices, APackDownloadsWithProgressAndIsKept) {
    server.AddPack("game_scenes", zip);
    EXPECT_EQ(*Call(phone, &Packs::GetDownloadSize, "game_scenes"), 300'000);

    const auto download = StartDownload("game_scenes");
    // A second request for a pack under way joins the first and gets the same object.
    EXPECT_EQ(StartDownload("game_scenes"), download);
    ASSERT_TRUE(cluster.RunUntil([&] { return download->progress > 0; }));
    EXPECT_LT(download->progress, 1);
    EXPECT_EQ(ReadFile(*Await(download->result)), zip);

    // With the server dead, only the kept copy can give this result.
    server.Kill();
    EXPECT_EQ(Outcome(Await(StartDownload("game_scenes")->result)), "ok");
}

TEST_F(CloudServices, APackThatIsCutOffOrFailsItsChecksumLeavesNothingAndCanBeRetried) {
    server.AddPack("game", zip);
    auto download = StartDownload("game");
    ASSERT_TRUE(cluster.RunUntil([&] { return download->progress > 0; }));
    server.Restart();
    EXPECT_EQ(Outcome(Await(download->result)), "Unavailable");

    // It is replaced between the question about it and its download.
    const std::size_t sentBefore = server.Device().Line().bytesSent;
    download = StartDownload("game");
    // Growth in bytesSent shows that the server has begun to answer. Swapping the pack now makes
    // the content differ from what the phone was told to expect.
    ASSERT_TRUE(cluster.RunUntil([&] { return server.Device().Line().bytesSent > sentBefore; }));
    server.AddPack("game", "other");
    EXPECT_EQ(Outcome(Await(download->result)), "Invalid");

    EXPECT_FALSE(phone.Do([] { return Packs::Instance().IsDownloaded("game"); }));
    EXPECT_EQ(ReadFile(*Await(StartDownload("game")->result)), "other");
}

TEST_F(CloudServices, BadDownloadsFail) {
    // The pack exists under this name, so a refusal is not just a missing file.
    server.AddPack("../secret", "secret");
    server.AddPack("big", zip);
    for (const auto& [url, outcome] :
         std::vector<std::pair<std::string, std::string>>{{"/packs/../secret.zip", "Invalid"},
                                                          {"/packs/%2e%2e%2fsecret.zip", "Invalid"},
                                                          {"/packs/missing.zip", "NotFound"},
                                                          {"/store.sqlite", "NotFound"},
                                                          {"/packs/big.zip", "TooLarge"},
                                                          {"/health\r\nX: y", "Invalid"},
                                                          {"ftp://cloud.test/health", "Invalid"},
                                                          {"http://cloud.test:1/health", "Unavailable"},
                                                          {"http://cloud.test:8470/health", "ok"}}) {
        EXPECT_EQ(Outcome(Call(phone, &Web::Download, url, DownloadOptions{.sizeLimit = 1000})), outcome) << url;
    }
    EXPECT_EQ(Outcome(Await(StartDownload("../secret")->result)), "Invalid");

    phone.PullCable();
    EXPECT_FALSE(Call(phone, &Web::Download, "/health", DownloadOptions{}));
}

TEST(CloudClient, WithNoBackEndCallsFailAtOnceAndWithOneInTheSameDeviceTheyWork) {
    TestDevice device;
    const auto alone = Database::Instance().Get("roomData/ABCDEF");
    device.Step();
    EXPECT_EQ(Outcome(alone.Result()), "Unavailable");

    const TestCloud server(device);
    const auto served = Database::Instance().Get("roomData/ABCDEF");
    device.Run(0.5);
    EXPECT_EQ(Outcome(served.Result()), "ok");
}

TEST(CloudEndpoint, ReadsAddressesAndSpeaksInTheClearOnlyOnLoopback) {
    const std::string pin(64, 'a');
    EXPECT_EQ(Endpoint::Parse("example.org"), (Endpoint{"example.org", kDefaultPort}));
    EXPECT_EQ(Endpoint::Parse("[::1]:99#" + pin), (Endpoint{"::1", 99, pin}));
    EXPECT_EQ((Endpoint{"::1", 99, pin}).ToString(), "[::1]:99#" + pin);
    // Among these, 70000 is over the highest port, 65535, and abc is shorter than a pin of 64
    // characters.
    for (const char* bad : {"", ":80", "host:", "host:70000", "host:8x", "host#abc", "a b", "[::1"}) {
        EXPECT_THROW(Endpoint::Parse(bad), std::invalid_argument) << bad;
    }
    EXPECT_FALSE(Endpoint::Parse("localhost").UsesTls());
    // The name only begins like a loopback address, so it needs TLS. A pin asks for TLS even on
    // localhost.
    EXPECT_TRUE(Endpoint::Parse("127.0.0.1.example.org").UsesTls());
    EXPECT_TRUE(Endpoint::Parse("localhost#" + pin).UsesTls());
}

}  // namespace
}  // namespace platform::cloud
