// How soon the crown ranking shows its first page to a signed-in player, with 100,000 scores on a local back-end.

#include "backend/store/sqlite_store.h"
#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/social/crown_leader_board_manager.h"
#include "game/social/social_services.h"
#include "platform/cloud/auth.h"
#include "support/cloud_process.h"
#include "support/figures.h"
#include "support/room_goers.h"

namespace {

using namespace game;

constexpr int kScores = 100'000;
constexpr int kOpenings = 20;
constexpr char kBoard[] = "scores/scores_global";

// Writes the rows straight into the store's file, without the server. The store is closed on
// return, before the server is started again on that file.
void FillBoard(const std::filesystem::path& file) {
    const auto store = backend::OpenSqliteStore(file);
    // A fixed seed, so every run ranks the same scores.
    RandomStream random(1);
    for (int i = 0; i < kScores; ++i) {
        // Padded with zeros to 16 digits, so that the ids are all of one length and sort as text
        // in the order of their numbers.
        const std::string id = fmt::format("user{:016}", i);
        const int crown = random.Range(0, 50'000);
        const Json row = Json::Members{
            {"userId", id}, {"userName", "Somebody"}, {"region", "vn"}, {"crown", crown}, {"avatarId", "AVATAR_B"}};
        store->Put(kBoard, id, row.Dump(), crown);
    }
    store->Commit();
}

// Each step starts something that finishes later, while the phones go on running, so it is
// followed by a wait. The account's result is read only once it is ready.
void SignIn(support::RoomGoers& phones, net::Device& phone) {
    const auto account = phone.Do([] {
        social::StartSocialServices();
        return cloud::ProviderAccounts::Create(cloud::Provider::Platform, "ranked", "correct horse battery");
    });
    phones.Await("an account", [&] { return account.IsReady(); });
    phone.Do([&] { AuthenticationManager::Instance().LoginOrLinkGoogleAccount(account.Result()->credential.token); });
    phones.Await("the player's records", [&] {
        // Both are needed: the login must have replaced the guest, and that player's records must
        // have arrived.
        return phone.Do(
            [] { return !AuthenticationManager::Instance().IsGuest() && FirebasePlayer::Instance().IsLoaded(); });
    });
}

// Takes a part from 0 to 1 and rounds the position down: for 20 samples 0.5 gives 9.5, so index 9,
// the tenth, and 1 gives index 19, the slowest.
double Percentile(std::vector<double> samples, double part) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(part * (samples.size() - 1)));
}

}  // namespace

int main() {
    support::CloudProcess server;
    // The server is made first because it provides the data directory, then stopped so that it
    // does not have the store open while the rows are written.
    server.Kill();
    FillBoard(server.data.Path() / "store.sqlite");
    server.Restart();

    support::RoomGoers phones({.settings = Json::Members{{"cloud", ToJson(server.Address())}}, .real = true});
    net::Device& phone = phones.AddPhone(std::string(net::kLoopback), false);
    // Done before the clock starts, so that signing in is no part of the first opening.
    SignIn(phones, phone);

    std::vector<double> times;
    for (int opening = 0; opening < kOpenings; ++opening) {
        // Runs from the creation of the screen until it says that it is no longer loading. A
        // screen that does not exist yet counts as loading.
        times.push_back(bench::WallSeconds([&] {
            phone.Do([] {
                // Every opening asks the back-end, as the first of a launch does.
                social::LeaderBoardDBCollection::Instance().caching = false;
                Instantiate(social::CrownLeaderBoardManager::Scene());
            });
            phones.Await("the first page", [&] {
                return phone.Do([] {
                    const auto screen = social::CrownLeaderBoardManager::Instance();
                    return screen && !screen->IsLoading();
                });
            });
        }));
        // Outside the timed part. The wait after it lets the old screen go, so that the next
        // opening does not find it and take its page for the new one.
        phone.Do([] { social::CrownLeaderBoardManager::Instance()->Self().Destroy(); });
        phones.Wait(0.1);
    }
    bench::Report("Crown ranking, first page with 100,000 scores on a local back-end, median",
                  Percentile(times, 0.5) * 1000, "ms", bench::AtMost(300));
    bench::Report("The same, slowest of 20", Percentile(times, 1) * 1000, "ms");
}
