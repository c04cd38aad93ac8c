// The whole game on one PostgreSQL store that two nodes serve: two friends, each on a node of their own, play a series
// in a room of a third node that serves only its rooms, and both keep what they earned.
#include <csignal>

#include <gmock/gmock.h>

#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/data/records/player_data.h"
#include "platform/cloud/auth.h"
#include "platform/engine/settings.h"
#include "support/cloud_process.h"
#include "support/room_goers.h"

namespace support {
namespace {

using game::FirebasePlayer;
using tools::Party;
using tools::Stage;

struct Earnings {
    int coin = 0;
    int crown = 0;
    float experience = 0;
    bool operator==(const Earnings&) const = default;
};

Earnings EarningsOf(const game::PlayerData& data) {
    return {data.currencyData.coin, data.playerProgressData.crown, data.playerProgressData.experience};
}

class TwoNodes : public testing::Test {
protected:
    void SetUp() override {
        if (!database) GTEST_SKIP() << "nodes share a store only on a PostgreSQL server, and none is given";
        const Json backend = Json::Members{{"postgres", database->Connection()}};
        const Json front = Json::Members{{"backend", backend}, {"fleet", Json::Members{{"maxProcesses", 0}}}};
        const Json pool = Json::Members{
            {"backend", backend},
            {"hosting", Json::Members{{"currServer", "GAMELIFT"}}},
            {"fleet", Json::Members{{"poolOnly", true}, {"maxProcesses", 2}, {"publicAddress", "127.0.0.1"}}}};
        for (auto& node : fronts) node.emplace(front.Dump());
        rooms.emplace(pool.Dump());
    }

    void TearDown() override {
        if (!rooms) return;
        // Stopped, it reaps nobody, so no id can pass to another process meanwhile.
        rooms->Process().Signal(SIGSTOP);
        for (const int room : rooms->Process().Children()) kill(room, SIGKILL);
    }

    // What the store holds of the player's earnings, once it holds a record of theirs.
    std::optional<Earnings> Stored(const std::string& userId) const {
        const std::vector<std::string> found = database->Column(
            "SELECT json FROM records WHERE collection = 'userDatas/usersActiveData' AND key = '" + userId + "'");
        if (found.empty()) return std::nullopt;
        return EarningsOf(ParseJson<game::PlayerData>(found.front()));
    }

    // To an account of their own, made on the phone's node.
    static void SignIn(RoomGoers& phones, net::Device& phone, const std::string& name) {
        const auto account = phone.Do(
            [&] { return cloud::ProviderAccounts::Create(cloud::Provider::Platform, name, "correct horse battery"); });
        phones.Await("an account", [&] { return account.IsReady(); });
        phone.Do([&] {
            game::AuthenticationManager::Instance().LoginOrLinkGoogleAccount(account.Result()->credential.token);
        });
        phones.Await("the player's records", [&] {
            return phone.Do([] {
                return !game::AuthenticationManager::Instance().IsGuest() && FirebasePlayer::Instance().IsLoaded();
            });
        });
    }

    static Earnings EarningsOn(net::Device& phone) {
        return phone.Do([] { return EarningsOf(*FirebasePlayer::Instance().playerData); });
    }

    std::optional<TestDatabase> database = TestDatabaseIfAny();
    std::optional<CloudProcess> fronts[2];
    std::optional<CloudProcess> rooms;
};

TEST_F(TwoNodes, TwoPhonesOnDifferentNodesPlayASeriesToItsEndBoardAndKeepTheirEarnings) {
    RoomGoers phones({.settings = Json::Members{{"hosting", Json::Members{{"currServer", "GAMELIFT"}}}}, .real = true});
    int joined = 0;
    phones.connectToCloud = [&, connect = phones.connectToCloud](net::Device& phone) {
        const cloud::Endpoint& node = fronts[joined++ % 2]->Address();
        Settings::Instance().Override(Json::Members{{"cloud", ToJson(node)}}, "the test");
        connect(phone);
    };
    net::Device& ana = phones.AddPhone();
    net::Device& ben = phones.AddPhone();
    SignIn(phones, ana, "ana");
    SignIn(phones, ben, "ben");
    const std::vector<net::Device*> both{&ana, &ben};
    const auto idOf = [](net::Device& phone) { return phone.Do([] { return FirebasePlayer::Instance().userId(); }); };
    const Earnings anaBefore = EarningsOn(ana);

    // Ana's node places the room on the host, and Ben's node finds it there.
    phones.Create(ana, {.roomName = "Den", .maxPlayers = 2, .hostName = "Ana", .gameString = "MonsterGame"});
    phones.AwaitSeated({&ana}, 1);
    phones.Join(ben, phones.AwaitListed(ben, "Den"));
    phones.AwaitSeated(both, 2);
    phones.PressStart(both);
    phones.AwaitStage(both, Stage::EndBoard);

    EXPECT_EQ(Party::Points(ana).size(), 2u);
    EXPECT_EQ(Party::Points(ben), Party::Points(ana));
    EXPECT_NE(EarningsOn(ana), anaBefore) << "a series earns something";
    for (net::Device* phone : both) {
        phones.Await("the earnings in the store", [&] { return Stored(idOf(*phone)) == EarningsOn(*phone); });
    }
}

}  // namespace
}  // namespace support
