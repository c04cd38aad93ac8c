// Two friends with real accounts on one back-end, against the real servers over real sockets: from asking by id to
// the crown ranking after a series played together.

#include <gmock/gmock.h>

#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/frontend/home/social_entries.h"
#include "game/social/friend_database.h"
#include "game/social/invite_list_board_manager.h"
#include "game/social/leader_board_db.h"
#include "game/social/social_services.h"
#include "platform/cloud/auth.h"
#include "platform/engine/runtime.h"
#include "platform/ui/probe.h"
#include "support/room_goers.h"
#include "support/server_processes.h"

namespace game::social {
namespace {

using tools::Stage;

// Runs the same story once for each back-end: the parameter decides which kind of servers are
// started. Everything a phone knows is read inside its Do, where the same Instance() calls answer
// for Ana on one phone and for Ben on the other.
class FriendsRoad : public testing::TestWithParam<DedicatedServerType> {
protected:
    // Signed in to a new account, and at a home screen that hears requests and invites.
    std::string SignIn(support::RoomGoers& phones, net::Device& phone, const std::string& name) {
        const auto account = phone.Do([&] {
            StartSocialServices();
            return cloud::ProviderAccounts::Create(cloud::Provider::Platform, name, "correct horse battery");
        });
        // The account comes as a future, and its token is read only once it is ready.
        phones.Await("an account", [&] { return account.IsReady(); });
        phone.Do(
            [&] { AuthenticationManager::Instance().LoginOrLinkGoogleAccount(account.Result()->credential.token); });
        // Both conditions are needed before the id is read below: a player who is no longer a
        // guest may still be waiting for the records to load.
        phones.Await("the player's records", [&] {
            return phone.Do(
                [] { return !AuthenticationManager::Instance().IsGuest() && FirebasePlayer::Instance().IsLoaded(); });
        });
        // One bare object stands in for the home screen and is passed as both arguments. The
        // ACCEPT and JOIN that Ben taps later are expected to appear without a full home scene.
        phone.Do([] { Instantiate({"home/top_bar", [](Object& bar) { SocialEntries::Wire(bar, bar); }}); });
        return phone.Do([] { return FirebasePlayer::Instance().userId(); });
    }

    // Waits for the target before tapping, because it appears only after news has crossed the
    // servers. ASSERT_TRUE needs a void function and returns from this one alone, so a test
    // carries on after a tap that failed.
    static void Tap(support::RoomGoers& phones, net::Device& phone, const std::string& target) {
        phones.Await(target, [&] { return phone.Do([&] { return static_cast<bool>(FindTarget(target)); }); });
        ASSERT_TRUE(phone.Do([&] { return TapTarget(target); })) << target;
        phones.Wait(0.2);
    }

    // What this phone knows of that friend's online value.
    static std::optional<double> OnlineValueOf(net::Device& phone, const std::string& friendId) {
        return phone.Do([&]() -> std::optional<double> {
            for (const PlayerFriendData& link : FirebasePlayer::Instance().playerData->friendListDatas) {
                // A request that is still pending counts as no friend, so the empty result means
                // "not accepted yet" as well as "unknown".
                if (link.friendId == friendId && link.friendData.status == FriendStatus::ACCEPTED)
                    return link.friendData.lastTimeOnline;
            }
            return std::nullopt;
        });
    }
};

TEST_P(FriendsRoad, TwoFriendsMeetInviteEachOtherPlayAndAreRanked) {
    support::ServerProcesses servers(GetParam(), 1);
    support::RoomGoers phones({.settings = servers.PhoneSettings(), .real = true});
    net::Device& ana = phones.AddPhone();
    net::Device& ben = phones.AddPhone();
    const std::string anaId = SignIn(phones, ana, "ana");
    const std::string benId = SignIn(phones, ben, "ben");

    // Only Ana asks and only Ben accepts, yet both phones must end up with an accepted link.
    ana.Do([&] { FriendDatabase::Instance().AddFriend(benId, {}); });
    Tap(phones, ben, "ACCEPT");
    // This tests whether there is a value, not what it is, so a friend whose online value is 0
    // counts too.
    phones.Await("both to be friends", [&] { return OnlineValueOf(ana, benId) && OnlineValueOf(ben, anaId); });

    ana.Do([] { Runtime::Current().SetPaused(true); });
    // An empty optional compares less than any number, so a friend who is missing from the list
    // cannot pass for one who is offline. Values from 0 up mean offline, and negative ones mean
    // online.
    phones.Await("Ana to be seen offline", [&] { return OnlineValueOf(ben, anaId) >= 0.0; });
    ana.Do([] { Runtime::Current().SetPaused(false); });
    phones.Await("Ana to be seen online", [&] { return OnlineValueOf(ben, anaId) < 0.0; });
    phones.Await("Ben to be seen in the menus", [&] { return OnlineValueOf(ana, benId) == kOnlineInMenus; });

    phones.Create(
        ana,
        {.roomName = "Den", .roomCode = "ABCDEF", .maxPlayers = 2, .hostName = "Ana", .gameString = "MonsterGame"});
    // Ana has to be seated before the invite board is opened, so that there is a room to invite
    // Ben to.
    phones.AwaitSeated({&ana}, 1);
    ana.Do([] { Instantiate(InviteListBoardManager::Scene()); });
    Tap(phones, ana, "INVITE");
    Tap(phones, ben, "JOIN");
    phones.AwaitSeated({&ana, &ben}, 2);
    // Ana's list follows Ben into the room.
    phones.Await("Ben to be seen in a room", [&] { return support::RoomGoers::Shows(ana, "Match Making"); });

    phones.PressStart({&ana, &ben});
    phones.AwaitStage({&ana, &ben}, Stage::EndBoard);
    // Crowns are read after the end board is reached, because the ranking is expected to show the
    // numbers that the series left behind.
    const auto crownsOf = [](net::Device& phone) {
        return phone.Do([] { return FirebasePlayer::Instance().playerData->playerProgressData.crown; });
    };
    const int anaCrowns = crownsOf(ana);
    const int benCrowns = crownsOf(ben);

    // Kept outside the lambda so that the last answer, the one that satisfied the wait, can still
    // be checked for order below.
    std::optional<TopRank> top;
    phones.Await("both on the ranking", [&] {
        // Each try gets a new future. The routine holds a copy, and resolving that copy makes this
        // one ready, so the two share their state.
        const Future<TopRank> asked;
        ana.Do([&] {
            LeaderBoardDBCollection::Instance().StartRoutine([asked]() -> Routine {
                asked.Resolve(co_await LeaderBoardDBCollection::Instance().globalDB.GetTopRank(10));
            });
        });
        phones.Await("the top list", [&] { return asked.IsReady(); });
        top = asked.Result();
        // An answer without a list counts as "not yet", and the ranking is asked again.
        if (!*top) return false;
        // The id alone is not enough: a row that still has the crowns from before the series must
        // not end the wait.
        const auto has = [&](const std::string& id, int crowns) {
            return std::ranges::any_of(
                **top, [&](const auto& row) { return row.playerId == id && row.crownNumber == crowns; });
        };
        return has(anaId, anaCrowns) && has(benId, benCrowns);
    });
    // Highest first, with ties allowed: 30, 30, 10 passes and 10, 30 does not.
    EXPECT_TRUE(std::ranges::is_sorted(**top, std::greater{}, &LeaderBoardCardData::crownNumber));
}

INSTANTIATE_TEST_SUITE_P(BackEnds, FriendsRoad,
                         testing::Values(DedicatedServerType::VANTOR, DedicatedServerType::GAMELIFT),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

}  // namespace
}  // namespace game::social
