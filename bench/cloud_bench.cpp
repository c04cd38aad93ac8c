// A real romp-cloud under load from this process, over loopback.

#include <cstdlib>
#include <fstream>
#include <future>
#include <thread>

#include "backend/server/server.h"
#include "platform/cloud/sockets/web_connector.h"
#include "platform/engine/random.h"
#include "support/addressed_client.h"
#include "support/child_process.h"
#include "support/cloud_process.h"
#include "support/figures.h"
#include "support/score_board.h"
#include "support/test_postgres.h"

namespace {

using namespace platform;
using namespace platform::cloud;
using support::AddressedClient;
using support::BareClient;

constexpr int kClients = 10'000;
constexpr int kScores = 1'000'000;
constexpr int kWriters = 100;
constexpr int kWritesPerSecond = 5'000;
constexpr double kLoadSeconds = 6;
constexpr char kBoard[] = "scores/scores_global";
// The limits on addresses would stop a benchmark that plays every player from one machine.
constexpr char kExempt[] =
    R"({"backend": {"limits": {"exemptLoopback": true, "writesPerUser": {"burst": 100000, "perSecond": 100000}}}})";

struct Player {
    BareClient client;
    std::string record;
};

double Now() {
    return RealClock().Now();
}

// "Back-end" with the store it runs on, when that is not the file.
std::string figurePrefix = "Back-end";

std::string Figure(std::string_view figure) {
    return fmt::format("{}, {}", figurePrefix, figure);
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

// Some players write their record from a second device, connected to `server`, on a fixed schedule whatever the
// answers do. A delay counts from when the write was due.
void MeasureWrites(Connector& connector, const Endpoint& server, std::span<Player> players, std::string_view figure) {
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
    bench::Report(Figure(fmt::format("{} at 5,000 a second, median", figure)), bench::Percentile(delays, 0.5) * 1000,
                  "ms");
    bench::Report(Figure(fmt::format("{} at 5,000 a second, 99th percentile", figure)),
                  bench::Percentile(delays, 0.99) * 1000, "ms", bench::AtMost(50));
}

// Writes a second: the median of a few rounds, as one of a second or two swings by a fifth either way.
double MeasurePeakWrites(std::span<Player> players, double atLeast) {
    constexpr int kRounds = 3;
    constexpr int kEach = 400;
    std::vector<double> rates;
    for (int round = 0; round < kRounds; ++round) {
        const double seconds = bench::WallSeconds([&] {
            for (int i = 0; i < kEach; ++i) {
                for (Player& player : players)
                    player.client.Send(method::kUpdate, Json::Members{{player.record + "/write", i}});
            }
            for (Player& player : players) player.client.Await();
        });
        rates.push_back(kEach * static_cast<double>(players.size()) / seconds);
    }
    const double rate = bench::Percentile(rates, 0.5);
    bench::Report(Figure("durable writes, flat out, the median of three"), rate, "a second", bench::AtLeast(atLeast));
    return rate;
}

void MeasureTopScores(BareClient& client) {
    std::vector<double> times(200);
    for (double& time : times) {
        time = bench::WallSeconds([&] {
            const Json top = client.Call(method::kGetLast, ToJson(LastQuery{kBoard, "crown", 100}));
            if (top.AsObject().size() != 100) throw std::runtime_error("the board is short");
        });
    }
    bench::Report(Figure("top 100 of 1,000,000 scores, round trip"), bench::Percentile(times, 0.5) * 1000, "ms",
                  bench::AtMost(5));
}

// An account with 100 records in as many collections, among all the others.
void MeasureDeletes(Connector& connector, const Endpoint& server) {
    constexpr int kRecords = 100;
    std::vector<double> times(50);
    for (double& time : times) {
        BareClient client(connector, server);
        const std::string id = client.SignIn();
        Json::Members update;
        for (int i = 0; i < kRecords; ++i) update.emplace_back(fmt::format("userDatas/kind{}/{}", i, id), i);
        client.Call(method::kUpdate, std::move(update));
        time = bench::WallSeconds([&] { client.Call(method::kDeleteUser); });
    }
    bench::Report(Figure("delete of an account with 100 records among 1,000,000, round trip"),
                  bench::Percentile(times, 0.5) * 1000, "ms", bench::AtMost(10));
}

// The system counts the most that a process has held at once from here on; its start-up may have held more than
// anything after it.
void ResetPeakResident(int processId) {
    std::ofstream(fmt::format("/proc/{}/clear_refs", processId)) << "5";
}

// The most that the process has held at once since the last reset, from the system's own count.
double PeakResidentMiB(int processId) {
    std::ifstream status(fmt::format("/proc/{}/status", processId));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    throw std::runtime_error("the system does not say how much the process has held");
}

// Everything that one address may do under the default limits: every connection it may open listens all it may, and
// leaves unread what its own writes push, just short of being dropped.
void MeasureOneAddress() {
    support::CloudProcess server;
    const double before = bench::MemoryInUse(server.Process().Id()).residentMiB;
    ResetPeakResident(server.Process().Id());
    const backend::Limits limits;
    std::vector<AddressedClient> clients;
    clients.emplace_back(server.Address(), "127.0.0.2");
    const std::string record = "userDatas/usersActiveData/" + clients.front().SignIn();
    // Each path, with its separators and a number of up to three digits, takes its share of the bytes.
    const auto perListener =
        static_cast<std::size_t>(limits.listenedPathBytesPerConnection / limits.listenersPerConnection);
    const std::string padding(perListener - std::min(perListener, record.size() + 5), 'p');
    const std::string token = clients.front().token;
    while (std::ssize(clients) < limits.connectionsPerAddress)
        clients.emplace_back(server.Address(), "127.0.0.2").token = token;
    for (AddressedClient& client : clients) {
        client.Send(method::kListen, ToJson(Listen{0, record}));
        for (int i = 1; i < limits.listenersPerConnection; ++i) {
            client.Send(method::kListen, ToJson(Listen{i, fmt::format("{}/{}{}", record, i, padding)}));
        }
        for (const ServerFrame& answer : client.AwaitAll()) {
            if (answer.error) throw std::runtime_error(answer.error->message);
        }
    }
    constexpr std::size_t kRecordSize = 120 << 10;
    for (std::size_t held = 0; held + 2 * kRecordSize < kMaxBacklog; held += kRecordSize) {
        clients.front().Call(method::kUpdate, Json::Members{{record, std::string(kRecordSize, 'x' + held % 2)}});
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    bench::Report("Back-end, the most that one address can make it hold, at its peak",
                  PeakResidentMiB(server.Process().Id()) - before, "MiB");
}

// Connections that end together, each leaving a large update to be made as it ends: the longest that a ping waits
// meanwhile, on a server of its own.
void MeasureLastWords() {
    constexpr int kUsers = 32;
    constexpr int kRecords = 1000;
    constexpr double kSeconds = 5;
    const support::CloudProcess server(kExempt);
    WebConnector connector;
    std::vector<BareClient> leaving;
    for (int user = 0; user < kUsers; ++user) {
        leaving.emplace_back(connector, server.Address());
        const std::string id = leaving.back().SignIn();
        Json::Members words;
        for (int i = 0; i < kRecords; ++i) words.emplace_back(fmt::format("userDatas/kind{}/{}", i, id), i);
        leaving.back().Call(method::kOnDisconnect, std::move(words));
    }
    BareClient pinger(connector, server.Address());
    pinger.Call(method::kPing);
    leaving.clear();
    double longest = 0;
    for (const double end = Now() + kSeconds; Now() < end;) {
        longest = std::max(longest, bench::WallSeconds([&] { pinger.Call(method::kPing); }));
    }
    bench::Report(Figure("longest ping while 32 connections end, each leaving 1,000 records to be written"),
                  longest * 1000, "ms", bench::AtMost(250));
}

// A back-end that has started once, made its store and been killed, so that the store can be filled.
std::unique_ptr<support::CloudProcess> StoppedServer() {
    auto server = std::make_unique<support::CloudProcess>(kExempt);
    server->Kill();
    return server;
}

// The board, in the same runs of players on either store: a PostgreSQL server takes them on connections side by
// side, the file one after another.
void FillBoard(const support::CloudProcess& server) {
    constexpr int kRuns = 4;
    if (!server.OnPostgres()) {
        const auto store = server.OpenStore();
        for (int run = 0; run < kRuns; ++run) bench::FillScoreBoard(*store, kScores, run, kRuns);
        return;
    }
    std::vector<std::future<void>> fillers;
    fillers.reserve(kRuns);
    for (int run = 0; run < kRuns; ++run) {
        fillers.push_back(std::async(
            std::launch::async, [&server, run] { bench::FillScoreBoard(*server.OpenStore(), kScores, run, kRuns); }));
    }
    for (std::future<void>& filler : fillers) filler.get();
}

// The figures that depend on the store, of a server stopped with its store full; returns its durable writes a
// second.
double MeasureStore(support::CloudProcess& server, double writesAtLeast) {
    server.Restart();

    WebConnector connector;
    std::vector<Player> players = ConnectPlayers(connector, server.Address());
    MeasureTopScores(players.front().client);
    MeasureWrites(connector, server.Address(), std::span(players).first(kWriters), "write to listener");
    bench::Report(Figure("10,000 clients with a listener each"), bench::MemoryInUse(server.Process().Id()).residentMiB,
                  "MiB", bench::AtMost(400));
    const double rate = MeasurePeakWrites(std::span(players).first(kWriters), writesAtLeast);
    MeasureDeletes(connector, server.Address());
    return rate;
}

// Two nodes on one database, each in a process of its own as on machines of their own, so that each has its own
// memory to count. One process may not hold the clients of both, so another holds those of the first node.
void MeasureTwoNodes() {
    support::CloudProcess first(kExempt);
    support::CloudProcess second(first, kExempt);
    support::ChildProcess holder("/proc/self/exe", {"hold", first.Address().ToString()});
    if (holder.ReadLine(300) != "ready") throw std::runtime_error("the clients of the first node did not connect");

    WebConnector connector;
    std::vector<Player> players = ConnectPlayers(connector, second.Address());
    MeasureWrites(connector, first.Address(), std::span(players).first(kWriters),
                  "two nodes, write on one to listener on the other");
    const double most = std::max(bench::MemoryInUse(first.Process().Id()).residentMiB,
                                 bench::MemoryInUse(second.Process().Id()).residentMiB);
    bench::Report(Figure("two nodes, 10,000 clients with a listener each on each, the larger"), most, "MiB",
                  bench::AtMost(400));
}

// For MeasureTwoNodes: connects the clients of one node, says so, and holds them until it is killed.
[[noreturn]] void HoldClients(const std::string& server) {
    WebConnector connector;
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): holding them keeps them connected
    const std::vector<Player> players = ConnectPlayers(connector, Endpoint::Parse(server));
    fmt::print("ready\n");
    std::fflush(stdout);
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

}  // namespace

int main(int count, char** arguments) {
    backend::RaiseDescriptorLimit();
    if (count == 3 && std::string_view(arguments[1]) == "hold") HoldClients(arguments[2]);

    const support::OwnPostgresServer postgres;
    const auto measureLastWords = [&] {
        MeasureLastWords();
        setenv("ROMP_TEST_POSTGRES", postgres.Server().c_str(), 1);
        figurePrefix = "Back-end on PostgreSQL";
        MeasureLastWords();
        unsetenv("ROMP_TEST_POSTGRES");
        figurePrefix = "Back-end";
    };
    // Alone, as `cloud_bench last-words`.
    if (count == 2 && std::string_view(arguments[1]) == "last-words") {
        measureLastWords();
        return 0;
    }

    std::unique_ptr<support::CloudProcess> onFile = StoppedServer();
    setenv("ROMP_TEST_POSTGRES", postgres.Server().c_str(), 1);
    std::unique_ptr<support::CloudProcess> onPostgres = StoppedServer();
    // Both boards fill at once, and nothing is measured until both are full.
    auto postgresFilled = std::async(std::launch::async, [&] {
        FillBoard(*onPostgres);
        // As after any load of that size: otherwise the server's own vacuum of the new rows comes in the middle of
        // the figures.
        support::Column(onPostgres->Postgres(), "VACUUM ANALYZE records");
        // The million scores leave the server's journal near its size for a checkpoint, which would then come in the
        // middle of the figures, every page that the writes touch first again in the journal whole.
        support::Column(onPostgres->Postgres(), "CHECKPOINT");
    });
    FillBoard(*onFile);
    postgresFilled.get();

    const double fileWrites = MeasureStore(*onFile, kWritesPerSecond);
    onFile.reset();
    figurePrefix = "Back-end on PostgreSQL";
    MeasureStore(*onPostgres, fileWrites);
    onPostgres.reset();
    MeasureTwoNodes();
    unsetenv("ROMP_TEST_POSTGRES");
    figurePrefix = "Back-end";
    MeasureOneAddress();
    measureLastWords();
}
