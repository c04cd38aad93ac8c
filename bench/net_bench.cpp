// What each mode's match costs every client on the wire, and how smoothly six running characters arrive over a bad
// line.
#include "app/catalogue.h"
#include "platform/engine/catalogue.h"
#include "platform/engine/time.h"
#include "platform/net/session/network_manager.h"
#include "platform/net/sim/cluster.h"
#include "platform/net/smoothing/transform_smoother.h"
#include "sim/party.h"
#include "support/figures.h"

using namespace platform;
using namespace platform::net;

namespace {

constexpr int kSeconds = 20;
// 20 s at 60 frames a second, 1200 frames.
constexpr int kFrames = kSeconds * 60;

// Runs along +z, weaving and turning.
class Runner final : public NetworkBehaviour {
    void OnUpdate() override {
        // Only the copy with authority steers itself. On the other devices the position comes over
        // the network, which is what the benchmark watches.
        if (!HasAuthority()) return;
        // The z part is always 1, so the true runner gains 5 units a second and never turns back.
        // A step backwards seen elsewhere therefore comes from how the movement arrived.
        const Vec3 way{std::sin(Time::Now() * 3), 0, 1};
        Self().Translate(way * 5.f * Time::Delta());
        Self().Face(way);
    }
};

// Adds a device on the given line and starts it as server or client. Both register the same prefab
// under the same name, with the movement and its smoother on it.
Device& Boot(Cluster& cluster, LineQuality line, bool isServer) {
    Device& device = cluster.Add({.line = line});
    device.Do([&] {
        auto& manager = CreateObject("Manager").Add<NetworkManager>();
        manager.playerPrefab = Spawnable("Runner", {.wire = [](Object& runner) {
                                             runner.Add<Runner>();
                                             runner.Add<TransformSmoother>();
                                         }});
        if (isServer) manager.StartServer();
        if (!isServer) manager.StartClient();
    });
    return device;
}

// Six phones on a room server, which keeps its tick rate, play one match of the mode, from the server's start of it
// to its end.
void MeasureMode(const std::string& scene) {
    tools::Party party({.clients = 6, .games = {scene}, .latency = 0.1, .serverAtTickRate = true});
    party.RunUntilPlaying();
    // The lines' counters are running totals, so their values at the start are kept, in the order
    // of the clients, to be subtracted at the end.
    std::vector<SimulatedNetwork::Line> before;
    for (const Device* phone : party.Clients()) before.push_back(phone->Line());
    // Time is asked for inside the server's Do, so that start and end are read on the same device.
    const double start = party.Server().Do([] { return Time::Real(); });
    party.RunUntilStage(tools::Stage::Board);
    const double seconds = party.Server().Do([] { return Time::Real(); }) - start;

    double down = 0;
    double up = 0;
    for (std::size_t i = 0; i < party.Clients().size(); ++i) {
        const SimulatedNetwork::Line& line = party.Clients()[i]->Line();
        // The busiest client is sought for each direction apart, so the two figures may belong to
        // different phones. 240,000 bytes in a match of 60 s are 4 kB/s.
        down = std::max(down, static_cast<double>(line.bytesReceived - before[i].bytesReceived));
        up = std::max(up, static_cast<double>(line.bytesSent - before[i].bytesSent));
    }
    bench::Report(scene + " for six: down, the busiest client", down / 1000 / seconds, "kB/s", bench::AtMost(4));
    bench::Report(scene + " for six: up, the busiest client", up / 1000 / seconds, "kB/s", bench::AtMost(1));
}

void MeasureRunners() {
    Cluster cluster({});
    // The server comes first, on a line with default quality. Only the six clients get the delay
    // and jitter.
    Boot(cluster, {}, true);
    for (int player = 0; player < 6; ++player) Boot(cluster, {.latency = 0.15, .jitter = 0.03}, false);
    // Time for the clients to connect and their runners to appear, since the search below finds
    // only those that exist by then.
    cluster.Run(3);

    const Device& phone = cluster.Devices().back();
    auto others = phone.Do([] { return FindComponents<Runner>(); });
    // The phone's own runner moves without the network and would hide the effect, which leaves the
    // five remote ones.
    std::erase_if(others, [](const auto& runner) { return runner->HasAuthority(); });
    const SimulatedNetwork::Line before = phone.Line();
    int backwards = 0;
    int halts = 0;
    // Starts at zero, so a runner's first step is measured from z = 0 and not from an earlier
    // frame.
    std::vector<float> depths(others.size());
    const double cpu = bench::CpuSeconds();
    for (int frame = 0; frame < kFrames; ++frame) {
        cluster.Step();
        for (std::size_t i = 0; i < others.size(); ++i) {
            // The exchange stores the new depth and gives back the old one. At 5 units a second a
            // smooth step is 5 / 60, about 0.083.
            const float step = others[i]->Position().z - std::exchange(depths[i], others[i]->Position().z);
            backwards += step < 0;
            halts += step == 0;
        }
    }

    const auto perSecond = [](std::size_t bytes) { return bytes / 1000.0 / kSeconds; };
    // One step runs all seven devices, so this is their cost together and not that of one phone.
    bench::Report("Six runners: a frame of the server and six clients", (bench::CpuSeconds() - cpu) * 1000 / kFrames,
                  "ms");
    // Guards the counts below: with no remote runner in sight, zero steps backwards would prove
    // nothing.
    bench::Report("Six runners: remote ones that a client sees", others.size(), "", bench::AtLeast(5));
    bench::Report("Six runners: down, each client", perSecond(phone.Line().bytesReceived - before.bytesReceived),
                  "kB/s", bench::AtMost(4));
    bench::Report("Six runners: up, each client", perSecond(phone.Line().bytesSent - before.bytesSent), "kB/s",
                  bench::AtMost(1));
    bench::Report("Six runners at 150 ± 30 ms: steps backwards", backwards, "", bench::AtMost(0));
    // Summed over the runners, so five of them can give at most 5 * 1200 = 6000.
    bench::Report("Six runners at 150 ± 30 ms: frames halted", halts, "");
}

}  // namespace

// Name scenes to measure only those.
int main(int argc, char** argv) {
    const std::set<std::string> chosen(argv + 1, argv + argc);
    // The runners belong to no scene, so naming any scene leaves them out.
    if (chosen.empty()) MeasureRunners();
    for (const game::Game& game : app::MiniGames()) {
        if (chosen.empty() || chosen.contains(game.gameScene)) MeasureMode(game.gameScene);
    }
}
