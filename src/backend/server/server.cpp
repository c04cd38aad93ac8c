/*
 * Joins the web server, the hub and the worker threads into one running back-end. What the sockets
 * report is queued in `incoming`, and a task on the hub's thread drains it into the hub; answers
 * go back through the web server's Deliver. Page requests go to a thread of their own, and slow
 * jobs alternate between two more, handing their follow-up to the hub's thread when done. A ticker
 * posts the periodic work to the hub's thread too, so that it never runs beside a request.
 */
#include "backend/server/server.h"

#include <fstream>

#include <sys/resource.h>

#include "backend/server/certificate.h"
#include "platform/net/transport/network.h"

namespace backend {
namespace {

constexpr std::chrono::milliseconds kTick(100);

// What a room server asks of the node beside it.
const std::set<std::string> kRoomServersMethods{
    method::kHello,          method::kPing,          method::kProcessReady,  method::kActivateSession,
    method::kReportHealth,   method::kProcessEnding, method::kUpdateSession, method::kDescribeInstances,
    method::kInstanceAccess, method::kDescribePorts, method::kOpenPorts};

// What a new back-end offers before its operator edits it: the keys that the game has no built-in value for.
constexpr std::string_view kStarterConfig = R"({
  "mystery_reward": {"rewards": [
    {"type": "COIN", "value": 200, "rate": 55},
    {"type": "DIAMON", "value": 5, "rate": 30},
    {"type": "SKIN", "value": 0, "rate": 15}
  ]}
}
)";

// A file that is already there is left as it is, so an operator's edits survive a restart.
void WriteStarterConfig(const std::filesystem::path& configFile) {
    if (std::filesystem::exists(configFile)) return;
    std::ofstream(configFile) << kStarterConfig;
    std::filesystem::permissions(configFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

BackendOptions Prepare(const ServerSettings& settings, const std::filesystem::path& dataFolder) {
    // Whoever made it, it holds the store and the private key.
    std::filesystem::create_directories(dataFolder);
    std::filesystem::permissions(dataFolder, std::filesystem::perms::owner_all);
    WriteStarterConfig(dataFolder / settings.configFile);
    // The `/` operator lets an absolute path replace the folder: with the data folder /data,
    // "packs" gives /data/packs, but "/srv/packs" stays /srv/packs.
    return {.storeFile = dataFolder / "store.sqlite",
            .postgres = settings.postgres,
            .configFile = dataFolder / settings.configFile,
            .packFolder = dataFolder / settings.packFolder,
            .wifiOnlyAbove = settings.wifiOnlyAbove,
            .limits = settings.limits};
}

std::optional<TlsFiles> ChooseTls(const ServerSettings& settings, const std::filesystem::path& dataFolder) {
    if (net::IsLoopback(settings.address) && !settings.tlsOnLoopback) return std::nullopt;
    // This may write into the data folder, so Prepare must have made it by now.
    if (settings.certificate.empty()) return OwnCertificate(dataFolder);
    return TlsFiles{dataFolder / settings.certificate, dataFolder / settings.privateKey};
}

}  // namespace

void RaiseDescriptorLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

// The members are initialised in the order of their declaration, and each step needs the one
// before: Prepare makes the folder that ChooseTls may write to, and the web server binds the port
// that `address` then reports. The handlers may name threads that do not exist yet, because the
// web server calls them only from its Run.
Server::Server(const ServerSettings& settings, const std::filesystem::path& dataFolder, bool poolOnly)
    : backend(Prepare(settings, dataFolder)),
      tls(ChooseTls(settings, dataFolder)),
      web(settings.address, settings.port, tls, settings.limits, MakeHandlers()),
      address{settings.address, web.Port(), tls ? Fingerprint(tls->certificate) : ""} {
    if (poolOnly) backend.hub.ServeOnly(kRoomServersMethods);
    backend.hub.offload = std::bind_front(&Server::Offload, this);
    backend.hub.later = [this](Worker::Task task) { hubThread.Post(std::move(task)); };
    backend.store->WatchNews([this] { hubThread.Post([this] { backend.database.HearNews(); }); });
}

// The hub and the slow threads post to each other, so none is destroyed before all have stopped.
Server::~Server() {
    // The callback holds `this` and posts to the hub's thread, so it is replaced before that
    // thread stops.
    backend.store->WatchNews(nullptr);
    // The hub's last tasks can still hand work to the slow threads. What those post back
    // afterwards stays in the stopped thread's queue and is not run.
    hubThread.Stop();
    for (Worker& thread : slowThreads) thread.Stop();
}

Endpoint Server::LocalAddress() const {
    return {HostOfListener(address.host), address.port, address.fingerprint};
}

void Server::Run(FleetOptions fleet) {
    // A registry that the caller supplies is kept; otherwise one is opened only when the store is
    // on PostgreSQL.
    if (!backend.options.postgres.empty() && !fleet.registry) {
        fleet.registry = OpenPostgresRegistry(backend.options.postgres, fleet.settings.hostSilentAfter);
    }
    // The ticker dereferences this, so it must be in place before the ticker starts.
    backend.gameSessions.emplace(backend.hub, std::move(fleet));
    // Leaving the function asks this thread to stop and joins it, which can take one more tick of
    // sleep.
    const std::jthread ticker([this](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(kTick)) {
            hubThread.Post([this] {
                backend.gameSessions->Tick();
                backend.database.EndLapsedSignIns();
            });
        }
    });
    web.Run();
}

WebServer::Handlers Server::MakeHandlers() {
    using enum Incoming::Kind;
    return {
        .onOpen = [this](SessionId id, std::string peer) { Tell({Open, id, std::move(peer)}); },
        .onFrame = [this](SessionId id, std::string frame) { Tell({Frame, id, std::move(frame)}); },
        .onClose = [this](SessionId id) { Tell({Close, id}); },
        .onGet =
            [this](std::string target, std::function<void(Page)> respond) {
                siteThread.Post([this, target = std::move(target), respond = std::move(respond)] {
                    respond(backend.site.Get(target));
                });
            },
    };
}

// One task takes all that has come in by the time it runs, so there is one waiting at most.
void Server::Tell(Incoming told) {
    bool first = false;
    {
        const std::scoped_lock lock(incomingMutex);
        // Judged under the lock: whoever finds the list empty owes the hub a task, and later
        // callers rely on that one. Judged outside, TakeIncoming could empty the list in between,
        // and the new entry would lie there with no task to take it.
        first = incoming.empty();
        incoming.push_back(std::move(told));
    }
    if (first) hubThread.Post([this] { TakeIncoming(); });
}

void Server::TakeIncoming() {
    std::vector<Incoming> taken;
    {
        const std::scoped_lock lock(incomingMutex);
        // Swapping keeps the lock short, so the sockets' thread does not wait while the hub works.
        taken.swap(incoming);
    }
    Hub& hub = backend.hub;
    std::vector<Hub::Frame> frames;
    const auto receiveFrames = [&] {
        if (!frames.empty()) {
            hub.ReceiveAll(std::exchange(frames, {}),
                           [this](std::vector<Outgoing> out) { web.Deliver(std::move(out)); });
        }
    };
    // For example, frames from A and B, a close of A and another frame from B become one
    // ReceiveAll with two frames, the close, and a second ReceiveAll with one.
    for (Incoming& each : taken) {
        switch (each.kind) {
            case Incoming::Kind::Frame:
                frames.push_back({each.session, std::move(each.text)});
                break;
            // A session's frames come after its opening, so those before it are others'.
            case Incoming::Kind::Open:
                hub.Open(each.session, std::move(each.text));
                break;
            case Incoming::Kind::Close:
                // The closing session's own frames may be among those gathered, and must reach the
                // hub while it is still open.
                receiveFrames();
                hub.Close(each.session);
                break;
        }
    }
    receiveFrames();
}

void Server::Offload(Worker::Task work, Worker::Task then) {
    // Jobs 0, 2, 4 go to the first thread and 1, 3, 5 to the second. The counter has no lock, so
    // calls must come from one thread at a time. When `work` throws, `then` is not posted.
    slowThreads[jobsStarted++ % slowThreads.size()].Post([this, work = std::move(work), then = std::move(then)] {
        work();
        hubThread.Post(then);
    });
}

}  // namespace backend
