// The game's own sign-in and records, against the real program.

#include <thread>

#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/data/data_services.h"
#include "platform/cloud/sockets/web_connector.h"
#include "platform/engine/settings.h"
#include "platform/ui/probe.h"
#include "support/cloud_process.h"
#include "support/test_cluster.h"

namespace game::data {
namespace {

TEST(TwoDevices, TheSecondFindsTheSameCoinsAndTheFirstIsSignedOut) {
    const support::CloudProcess server;
    support::TestCluster cluster;
    // The server is a process of its own that answers in real time, so each check first sleeps for
    // one frame; a cluster stepped without pause could give up before an answer arrives.
    const auto runUntil = [&](const std::function<bool()>& done) {
        return cluster.RunUntil([&] {
            std::this_thread::sleep_for(std::chrono::duration<double>(support::TestDevice::kFrame));
            return done();
        });
    };
    const auto signIn = [&](auto askForLogin) {
        // The connector and the address are set before the data services start, so that these
        // already connect to the real server.
        Runtime::Current().Provide<cloud::Connector, cloud::WebConnector>();
        Settings::Instance().Override(Json::Members{{"cloud", ToJson(server.Address())}}, "the test");
        StartDataServices(DataRole::Player);
        const FirebasePlayer& player = FirebasePlayer::Instance();
        const auto login = askForLogin(cloud::Provider::Platform, "Ana", "correct horse");
        ASSERT_TRUE(runUntil([&] { return login.IsReady() && player.IsLoaded(); }));
        AuthenticationManager::Instance().LoginOrLinkGoogleAccount(login.Result()->credential.token);
        // The guest's records were loaded before the login, so IsLoaded alone would pass at once;
        // the changed user id shows that the loaded records are the account's.
        ASSERT_TRUE(runUntil([&] { return player.userId() != kGuestUserId && player.IsLoaded(); }));
    };

    Device& first = cluster.Add({.name = "first"});
    // Holds until the test ends: once the second device's Do returns, the singletons used below
    // are the first device's again.
    const Runtime::Scope onFirst(first.GetRuntime());
    signIn(cloud::ProviderAccounts::Create);
    FirebasePlayer::Instance().AddCoin(70);

    cluster.Add({.name = "second"}).Do([&] {
        signIn(cloud::ProviderAccounts::LogIn);
        EXPECT_EQ(FirebasePlayer::Instance().GetCurrCoin(), 70);
    });

    // The tap is tried again on each check until the first device shows the target. After it the
    // device is a guest, and the 70 coins it had read 0.
    ASSERT_TRUE(runUntil([] { return TapTarget("QUIT"); }));
    EXPECT_TRUE(runUntil([] { return AuthenticationManager::Instance().IsGuest(); }));
    EXPECT_EQ(FirebasePlayer::Instance().GetCurrCoin(), 0);
}

}  // namespace
}  // namespace game::data
