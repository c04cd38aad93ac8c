// Two signed-in players on a local back-end: how soon the crown ranking shows its first page with 100,000 scores, and
// how soon a friend's online state and a room invite reach the other phone.

#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/frontend/home/social_entries.h"
#include "game/social/crown_leader_board_manager.h"
#include "game/social/friend_database.h"
#include "game/social/social_services.h"
#include "platform/cloud/auth.h"
#include "platform/ui/probe.h"
#include "support/cloud_process.h"
#include "support/figures.h"
#include "support/room_goers.h"
#include "support/score_board.h"

namespace {

using namespace game;
using namespace game::social;

constexpr int kScores = 100'000;
constexpr int kTries = 20;

// Returns the user id that the other phone needs to befriend or invite this player. Work inside Do
// runs against that phone's own Instance() objects, and each wait happens outside it.
std::string SignIn(support::RoomGoers& phones, net::Device& phone, const std::string& name) {
    const auto account = phone.Do([&] {
        StartSocialServices();
        return cloud::ProviderAccounts::Create(cloud::Provider::Platform, name, "correct horse battery");
    });
    phones.Await("an account", [&] { return account.IsReady(); });
    phone.Do([&] { AuthenticationManager::Instance().LoginOrLinkGoogleAccount(account.Result()->credential.token); });
    // Leaving the guest state and loading the records are two separate conditions. The id is read
    // only once both hold, or it might not yet be this account's.
    phones.Await("the player's records", [&] {
        return phone.Do(
            [] { return !AuthenticationManager::Instance().IsGuest() && FirebasePlayer::Instance().IsLoaded(); });
    });
    return phone.Do([] { return FirebasePlayer::Instance().userId(); });
}

// The median and the slowest, in milliseconds.
void ReportTimes(const std::string& figure, const std::vector<double>& seconds, double most) {
    // Percentile cuts its index down to a whole number: for 20 samples the median is 0.5 * 19 =
    // 9.5, cut to index 9, and the slowest is index 19. Only the median has a target, so one slow
    // try does not mark a miss.
    bench::Report(figure + ", median", bench::Percentile(seconds, 0.5) * 1000, "ms", bench::AtMost(most));
    bench::Report(figure + ", slowest of " + std::to_string(seconds.size()), bench::Percentile(seconds, 1) * 1000,
                  "ms");
}

void MeasureRanking(support::RoomGoers& phones, net::Device& phone) {
    std::vector<double> times;
    for (int opening = 0; opening < kTries; ++opening) {
        times.push_back(bench::WallSeconds([&] {
            phone.Do([] {
                // Every opening asks the back-end, as the first of a launch does.
                LeaderBoardDBCollection::Instance().caching = false;
                Instantiate(CrownLeaderBoardManager::Scene());
            });
            // Instance() can be null until the screen is up, so a missing screen counts as still
            // loading.
            phones.Await("the first page", [&] {
                return phone.Do([] {
                    const auto screen = CrownLeaderBoardManager::Instance();
                    return screen && !screen->IsLoading();
                });
            });
        }));
        // Clearing up stays outside the timing. A screen left over from this try would already be
        // loaded and could end the next wait at once, so it is destroyed and given a moment to go.
        phone.Do([] { CrownLeaderBoardManager::Instance()->Self().Destroy(); });
        phones.Wait(0.1);
    }
    ReportTimes("Crown ranking, first page with 100,000 scores on a local back-end", times, 300);
}

// Ana asks, Ben accepts, and the last wait holds until both lists have an entry. The online and
// invite measurements rely on that friendship, so this runs before them.
void MakeFriends(support::RoomGoers& phones, net::Device& ana, net::Device& ben, const std::string& benId) {
    ana.Do([&] { FriendDatabase::Instance().AddFriend(benId, {}); });
    phones.Await("the request",
                 [&] { return ben.Do([] { return !FriendDatabase::Instance().QueuePendingFriendDatas().empty(); }); });
    ben.Do([] {
        FriendDatabase& friends = FriendDatabase::Instance();
        friends.AcceptFriend(friends.QueuePendingFriendDatas().front().userId, {});
    });
    phones.Await("both friends", [&] {
        return !ana.Do([] { return FriendDatabase::Instance().GetListFriendIds(); }).empty() &&
               !ben.Do([] { return FriendDatabase::Instance().GetListFriendIds(); }).empty();
    });
}

// Reads the state from the phone's own copy of its friend list, without asking the back-end, and
// gives 0 when that friend is not in it.
double SeenOnline(net::Device& phone, const std::string& friendId) {
    return phone.Do([&] {
        for (const PlayerFriendData& link : FirebasePlayer::Instance().playerData->friendListDatas)
            if (link.friendId == friendId) return link.friendData.lastTimeOnline;
        return 0.0;
    });
}

void MeasureOnlineState(support::RoomGoers& phones, net::Device& ana, net::Device& ben, const std::string& anaId) {
    std::vector<double> times;
    for (int change = 0; change < kTries; ++change) {
        // The state flips on each try: even tries say in a room, odd ones in the menus. With the
        // same value twice, Ben's copy would already be equal and the wait would measure nothing.
        const double value = change % 2 == 0 ? kOnlineInRoom : kOnlineInMenus;
        times.push_back(bench::WallSeconds([&] {
            ana.Do([&] { FriendDatabase::Instance().UpdateOnlineStatusInFriendList(value); });
            phones.Await("the new state", [&] { return SeenOnline(ben, anaId) == value; });
        }));
    }
    ReportTimes("A friend's online state, from one phone to the other", times, 1000);
}

void MeasureInvites(support::RoomGoers& phones, net::Device& ana, net::Device& ben, const std::string& benId) {
    ben.Do([] { Instantiate({"home/top_bar", [](Object& bar) { SocialEntries::Wire(bar, bar); }}); });
    phones.Wait(1);
    std::vector<double> times;
    for (int invite = 0; invite < kTries; ++invite) {
        // Each invite has its own code, ROOM00 to ROOM19, and the wait looks for that text, so a
        // popup from an earlier try cannot pass for this one.
        const std::string code = fmt::format("ROOM{:02}", invite);
        times.push_back(bench::WallSeconds([&] {
            ana.Do([&] {
                FriendDatabase::Instance().InviteToRoom(benId, {.hostName = "Ana", .roomName = code, .roomCode = code});
            });
            phones.Await("the invite", [&] { return ben.Do([&] { return static_cast<bool>(FindTarget(code)); }); });
        }));
        ben.Do([] { (void)TapTarget("LATER"); });
        phones.Wait(0.2);
    }
    ReportTimes("A room invite, from the host's tap to the friend's popup", times, 1000);
}

}  // namespace

int main() {
    support::CloudProcess server;
    // The store is written directly while the server is stopped, and the restarted server then has
    // the full board before the phones sign in.
    server.Kill();
    bench::FillScoreBoard(*server.OpenStore(), kScores);
    server.Restart();

    support::RoomGoers phones({.settings = Json::Members{{"cloud", ToJson(server.Address())}}, .real = true});
    net::Device& ana = phones.AddPhone(std::string(net::kLoopback), false);
    net::Device& ben = phones.AddPhone(std::string(net::kLoopback), false);
    const std::string anaId = SignIn(phones, ana, "ana");
    const std::string benId = SignIn(phones, ben, "ben");

    MeasureRanking(phones, ana);
    MakeFriends(phones, ana, ben, benId);
    MeasureOnlineState(phones, ana, ben, anaId);
    MeasureInvites(phones, ana, ben, benId);
}
