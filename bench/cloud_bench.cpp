// A real romp-cloud under load from this process, over loopback.

#include <thread>

#include "backend/server/server.h"
#include "platform/cloud/sockets/web_connector.h"
#include "platform/engine/random.h"
#include "support/cloud_process.h"
#include "support/figures.h"

namespace {

using namespace platform;
using namespace platform::cloud;
using support::BareClient;

constexpr int kClients = 10'000;
constexpr int kScores = 1'000'000;
constexpr int kWriters = 100;
constexpr int kWritesPerSecond = 5'000;
constexpr double kLoadSeconds = 10;
constexpr char kBoard[] = "scores/scores_global";

struct Player {
    BareClient client;
    std::string record;
};

double Now() {
    return RealClock().Now();
}

double Percentile(std::vector<double> samples, double part) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(part * (samples.size() - 1)));
}

void FillBoard(const std::filesystem::path& file) {
    const auto store = backend::OpenSqliteStore(file);
    RandomStream random(1);
    for (int i = 0; i < kScores; ++i) {
        const std::string id = fmt::format("user{:016}", i);
        const int crown = random.Range(0, 50'000);
        const Json row = Json::Members{{"userId", id},
                                       {"userName", "Somebody"},
                                       {"region", "vn"},
                                       {"crown", crown},
                                       {"avatarId", "AVATAR_DEFAULT"}};
        store->Put(kBoard, id, row.Dump(), crown);
    }
    store->Commit();
}

// Each is signed in and listens to their own record.
std::vector<Player> ConnectPlayers(Connector& connector, const Endpoint& server) {
    constexpr int kAtOnce = 250;
    std::vector<Player> players;
    while (players.size() < kClients) {
        for (int i = 0; i < kAtOnce; ++i) {
            players.push_back({BareClient(connector, server)});
            players.back().client.Send(method::kSignInAnonymously);
        }
        const auto group = std::span(players).last(kAtOnce);
        for (Player& player : group) {
            const auto signedIn = FromJson<SignedIn>(player.client.Await());
            player.client.token = signedIn.token;
            player.record = "userDatas/usersActiveData/" + signedIn.user.id;
            player.client.Send(method::kListen, ToJson(Listen{1, player.record}));
        }
        for (Player& player : group) player.client.Await();
    }
    return players;
}

// Some players write their record from a second device, on a fixed schedule whatever the answers do. A delay counts
// from when the write was due.
void MeasureWrites(Connector& connector, const Endpoint& server, std::span<Player> players) {
    std::vector<BareClient> writers;
    for (const Player& player : players) {
        writers.emplace_back(connector, server).token = player.client.token;
        writers.back().Call(method::kPing);
    }
    const auto total = static_cast<std::size_t>(kWritesPerSecond * kLoadSeconds);
    const std::string padding(400, 'x');
    std::vector<double> delays;
    std::size_t sent = 0;
    const double start = Now();
    const auto dueAt = [&](std::size_t write) { return start + static_cast<double>(write) / kWritesPerSecond; };

    while (delays.size() < total) {
        if (Now() > start + 10 * kLoadSeconds) throw std::runtime_error("some writes never reached their listener");
        for (; sent < total && dueAt(sent) <= Now(); ++sent) {
            const Json record = Json::Members{{"write", sent}, {"padding", padding}};
            writers[sent % kWriters].Send(method::kUpdate, Json::Members{{players[sent % kWriters].record, record}});
        }
        for (Player& player : players) {
            while (const auto push = player.client.Poll()) {
                const Json record = FromJson<ListenerChanges>(push->value).valuesByPath[player.record];
                delays.push_back(Now() - dueAt(record.Find("write")->AsInteger()));
            }
        }
        for (BareClient& writer : writers) {
            while (writer.Poll()) continue;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    bench::Report("Back-end, write to listener at 5,000 a second, median", Percentile(delays, 0.5) * 1000, "ms");
    bench::Report("Back-end, write to listener at 5,000 a second, 99th percentile", Percentile(delays, 0.99) * 1000,
                  "ms", bench::AtMost(50));
}

void MeasurePeakWrites(std::span<Player> players) {
    constexpr int kEach = 500;
    const double seconds = bench::WallSeconds([&] {
        for (int i = 0; i < kEach; ++i) {
            for (Player& player : players)
                player.client.Send(method::kUpdate, Json::Members{{player.record + "/write", i}});
        }
        for (Player& player : players) player.client.Await();
    });
    bench::Report("Back-end, durable writes, flat out", kEach * players.size() / seconds, "a second",
                  bench::AtLeast(kWritesPerSecond));
}

void MeasureTopScores(BareClient& client) {
    std::vector<double> times(200);
    for (double& time : times) {
        time = bench::WallSeconds([&] {
            const Json top = client.Call(method::kGetLast, ToJson(LastQuery{kBoard, "crown", 100}));
            if (top.AsObject().size() != 100) throw std::runtime_error("the board is short");
        });
    }
    bench::Report("Back-end, top 100 of 1,000,000 scores, round trip", Percentile(times, 0.5) * 1000, "ms",
                  bench::AtMost(5));
}

}  // namespace

int main() {
    backend::RaiseDescriptorLimit();

    support::CloudProcess server;
    server.Kill();
    FillBoard(server.data.Path() / "store.sqlite");
    server.Restart();

    WebConnector connector;
    std::vector<Player> players = ConnectPlayers(connector, server.Address());
    MeasureTopScores(players.front().client);
    MeasureWrites(connector, server.Address(), std::span(players).first(kWriters));
    bench::Report("Back-end, 10,000 clients with a listener each",
                  bench::MemoryInUse(server.Process().Id()).residentMiB, "MiB", bench::AtMost(400));
    MeasurePeakWrites(std::span(players).first(kWriters));
}
