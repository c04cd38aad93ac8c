// How fast whole series are simulated, and whether a room server grows from one replay to the next.

#include <malloc.h>

#include "game/data/account/firebase_player.h"
#include "game/room/session/vaded_network_manager.h"
#include "sim/simulation.h"
#include "support/figures.h"

namespace {

using namespace game;

std::vector<std::string> AllScenes() {
    std::vector<std::string> scenes;
    for (const Game& game : app::MiniGames()) scenes.push_back(game.gameScene);
    return scenes;
}

void MeasureSpeed(const std::string& scene) {
    const double start = bench::CpuSeconds();
    double simulated = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed)
        simulated += tools::Simulate({.games = {scene}, .seed = seed}, false).seconds;
    bench::Report(scene + ": simulated on one phone", simulated / (bench::CpuSeconds() - start), "x real time",
                  bench::AtLeast(100));
}

struct Holdings {
    double objects = 0;
    double heapKiB = 0;
};

// What the server holds in its empty waiting room after that many series.
Holdings ServerAfter(int series) {
    tools::Party party{{.clients = 2, .games = AllScenes()}};
    for (int left = series; left > 0; --left) {
        party.RunUntilEndBoard();
        if (left == 1) break;
        for (const tools::Device* phone : party.Clients()) {
            phone->Do([] {
                FirebasePlayer::Instance().SetCurrStamina(20);
                VadedNetworkManager::Instance()->Replay();
            });
        }
        party.RunUntilStage(tools::Stage::WaitingRoom);
        party.Run(5);
    }

    Holdings held;
    party.Server().Do([&] { WorldRoot().Visit(Search::All, [&](Object&) { ++held.objects; }); });
    // It shares the process with the phones, so its memory is what its death frees.
    const auto before = mallinfo2().uordblks;
    party.Server().Kill();
    held.heapKiB = static_cast<double>(before - mallinfo2().uordblks) / 1024;
    return held;
}

}  // namespace

int main() {
    for (const std::string& scene : AllScenes()) MeasureSpeed(scene);

    const Holdings early = ServerAfter(2), late = ServerAfter(22);
    bench::Report("Twenty replays add to a room server's objects", late.objects - early.objects, "", bench::AtMost(0));
    bench::Report("Twenty replays add to its heap", late.heapKiB - early.heapKiB, "KiB", bench::AtMost(64));
}
