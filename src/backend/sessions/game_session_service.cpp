/*
 * Answers the requests about game sessions, their placement and the fleet, which the constructor
 * registers with the hub. Each kind of caller is checked in its own way: players by identity pool
 * in FromPlayer, a room's process by the token that finds it in `pool`, and the operator by key in
 * CheckOperator. Without a registry, `pool` and `placements` of this node answer alone. With one,
 * `shared` takes over placements and searches, while player sessions, instances and ports remain
 * this node's own matter.
 */
#include "backend/sessions/game_session_service.h"

#include <cstdio>

#include <pwd.h>
#include <unistd.h>

#include "backend/accounts/secrets.h"

namespace backend {
namespace {

// With the longest texts, this many still fit one answer.
constexpr std::size_t kMostFound = kMaxReadSize / (2 * kMaxSessionText);
// RequireShort measures the text as JSON, quotes included, so an id has room for 62 plain
// characters.
constexpr std::size_t kLongestPlacementId = 64;

using SortKey = std::int64_t (*)(const GameSession&);

// Descending orders negate the key, so one ascending sort serves all: counts of 3 and 7 become -3
// and -7, and 7 comes first. The expression must match a name exactly.
SortKey SortKeyOf(std::string_view expression) {
    static constexpr std::pair<std::string_view, SortKey> kOrders[] = {
        {"playerSessionCount ASC", [](const GameSession& session) { return std::int64_t{session.playerCount}; }},
        {"playerSessionCount DESC", [](const GameSession& session) { return -std::int64_t{session.playerCount}; }},
        {"creationTimeMillis ASC", [](const GameSession& session) { return session.creationTime; }},
        {"creationTimeMillis DESC", [](const GameSession& session) { return -session.creationTime; }},
    };
    for (const auto& [name, key] : kOrders) {
        if (name == expression) return key;
    }
    throw Failure(ErrorCode::Invalid, "Sessions cannot be sorted that way.");
}

// Measured as it travels, so that one session's escapes cannot make everybody's search too large.
void RequireShort(const std::string& text, std::size_t limit = kMaxSessionText) {
    if (Json(text).Dump().size() > limit) throw Failure(ErrorCode::TooLarge, "A text is too long.");
}

// The operator's list stays short enough to read at a glance.
constexpr std::size_t kMostOpenedPorts = 64;

// An IPv4 range: four numbers of 0 to 255, a slash and a prefix of 0 to 32.
bool IsIpRange(std::string_view range) {
    unsigned parts[5];
    char end = 0;
    const std::string text(range);
    if (std::sscanf(text.c_str(), "%3u.%3u.%3u.%3u/%2u%c", &parts[0], &parts[1], &parts[2], &parts[3], &parts[4],
                    &end) != 5) {
        return false;
    }
    return std::ranges::all_of(parts, parts + 4, [](unsigned part) { return part <= 255; }) && parts[4] <= 32 &&
           text == fmt::format("{}.{}.{}.{}/{}", parts[0], parts[1], parts[2], parts[3], parts[4]);
}

void RequireSound(const IpPermission& permission) {
    // The first port is at least 1 and the last no lower, so the last cannot be 0 either. A single
    // port is a range with both ends equal.
    if (permission.fromPort == 0 || permission.fromPort > permission.toPort) {
        throw Failure(ErrorCode::Invalid, "The ports run from 1 up to 65535, the first no higher than the last.");
    }
    if (!IsIpRange(permission.ipRange)) {
        throw Failure(ErrorCode::Invalid, "An address range is written as 203.0.113.0/24.");
    }
}

// The user that this node, and so its rooms, run as.
std::string UserOfThisNode() {
    const passwd* user = getpwuid(geteuid());
    // An id without an entry in the user database, as can happen in a container, is given as its
    // number.
    return user ? user->pw_name : std::to_string(geteuid());
}

}  // namespace

template <class Request>
Request GameSessionService::FromPlayer(const Call& call) {
    auto request = call.Arguments<Request>();
    if (request.identityPool != options.names.identityPool) {
        throw Failure(ErrorCode::Denied, "The server has no such identity pool.");
    }
    // Reached only once the identity pool is right, so refused requests have no effect on the pool
    // of processes.
    pool.KeepWarm();
    return request;
}

// The handlers keep `this`, so the service must stay where it is for as long as the hub may call
// them. Each looks at `shared` when it is called, which is why that can be filled in last.
GameSessionService::GameSessionService(Hub& hub, FleetOptions fleet) : hub(hub), options(std::move(fleet)) {
    hub.Handle(method::kSearchSessions, std::bind_front(&GameSessionService::Search, this));
    hub.Handle(method::kDescribeSession, std::bind_front(&GameSessionService::Describe, this));
    hub.Handle(method::kUpdateSession, std::bind_front(&GameSessionService::Update, this));
    hub.Handle(method::kCreatePlayerSession, std::bind_front(&GameSessionService::CreatePlayerSession, this));
    hub.Handle(method::kDescribeInstances, std::bind_front(&GameSessionService::DescribeInstances, this));
    hub.Handle(method::kInstanceAccess, std::bind_front(&GameSessionService::InstanceAccess, this));
    hub.Handle(method::kOpenPorts, std::bind_front(&GameSessionService::OpenPorts, this));
    hub.Handle(method::kDescribePorts, [this](const Call& call) {
        const auto query = call.Arguments<FleetQuery>();
        CheckOperator(call, query.operatorKey, query.fleetId);
        return DescribePorts();
    });
    // Unlike the others, this one does not return its answer but gets a Reply to pass on, so the
    // answer can come after the handler has returned.
    hub.HandleLater(method::kStartPlacement, std::bind_front(&GameSessionService::StartPlacement, this));
    hub.Handle(method::kDescribePlacement, [this](const Call& call) {
        const std::string id = FromPlayer<Lookup>(call).id;
        return ToJson(shared ? shared->Describe(id, call.peer) : placements.Describe(id, call.peer));
    });
    hub.Handle(method::kStopPlacement, [this](const Call& call) {
        const std::string id = FromPlayer<Lookup>(call).id;
        return ToJson(shared ? shared->Stop(id, call.peer) : placements.Stop(id, call.peer));
    });
    hub.Handle(method::kActivateSession, [this](const Call& call) {
        placements.Activate(pool.Owner(call.Arguments<ProcessReport>().token));
        return Json();
    });
    if (options.registry) shared.emplace(hub, pool, placements, options);
}

// Server::Run posts this to the hub's thread, where the requests are handled too, so the two do
// not overlap.
void GameSessionService::Tick() {
    pool.Tick();
    placements.Tick();
    if (shared) shared->Tick();
}

Json GameSessionService::Search(const Call& call) {
    const auto search = FromPlayer<SessionSearch>(call);
    if (search.aliasId != options.names.alias && search.aliasId != options.names.testAlias) {
        throw Failure(ErrorCode::NotFound, "The server has no such alias.");
    }
    std::vector<GameSession> found;
    if (shared) {
        found = shared->Sessions(search.aliasId);
    } else {
        for (const FleetProcess& each : pool.Processes()) {
            // An active process has a session, so the state is tested before the pointer is
            // followed.
            if (each.state == ProcessState::Active && each.alias == search.aliasId) found.push_back(*each.session);
        }
    }
    // Sessions with equal keys keep the order in which they were found. An unknown sort expression
    // throws here.
    std::ranges::stable_sort(found, {}, SortKeyOf(search.sortExpression));
    // Cut only after sorting, so what is dropped is the end of the order asked for.
    found.resize(std::min(found.size(), kMostFound));
    return ToJson(found);
}

Json GameSessionService::Describe(const Call& call) {
    const std::string id = FromPlayer<Lookup>(call).id;
    // A session that the registry does not know may still be one of this node's, so the search
    // goes on below. There, unlike in Search, the process need not be active.
    if (shared) {
        if (auto session = shared->Session(id)) return ToJson(*session);
    }
    for (const FleetProcess& each : pool.Processes()) {
        if (each.session && each.session->id == id) return ToJson(*each.session);
    }
    throw Failure(ErrorCode::NotFound, "There is no such game session.");
}

Json GameSessionService::Update(const Call& call) {
    const auto update = call.Arguments<SessionUpdate>();
    // The token says which process is calling; the session id must then be the one that this
    // process holds.
    FleetProcess& process = pool.Owner(update.token);
    if (!process.session || process.session->id != update.sessionId) {
        throw Failure(ErrorCode::Denied, "Only a session's own process may update it.");
    }
    // Checked before anything is changed, so a refused update leaves the session as it was.
    RequireShort(update.name);
    process.session->name = update.name;
    process.session->maxPlayers = update.maxPlayers;
    hub.Push(process.link, topic::kSessionUpdated, ToJson(*process.session));
    return ToJson(*process.session);
}

// Its process keeps them, so they are this node's to give, and end with the session.
Json GameSessionService::CreatePlayerSession(const Call& call) {
    const std::string id = FromPlayer<Lookup>(call).id;
    for (FleetProcess& each : pool.Processes()) {
        if (each.state != ProcessState::Active || each.session->id != id) continue;
        // Removed ones give their place back, so the list never outgrows the session.
        if (std::ssize(each.playerSessions) >= each.session->maxPlayers) {
            // In a session for 8, eight entries lead here, while seven let the caller in as the
            // eighth.
            throw Failure(ErrorCode::Denied, "The game session is full.");
        }
        each.playerSessions.push_back({"psess-" + NewToken(), id});
        return ToJson(each.playerSessions.back());
    }
    throw Failure(ErrorCode::NotFound, "This node runs no such active game session.");
}

void GameSessionService::StartPlacement(const Call& call, Hub::Reply reply) {
    auto request = FromPlayer<PlacementRequest>(call);
    const GameSessionSettings& names = options.names;
    if (request.queueName != names.queueId && request.queueName != names.testQueueId) {
        throw Failure(ErrorCode::NotFound, "The server has no such queue.");
    }
    if (request.maxPlayers < 1) throw Failure(ErrorCode::Invalid, "A session needs room for a player.");
    RequireShort(request.placementId, kLongestPlacementId);
    RequireShort(request.data);
    RequireShort(request.privateData);
    // Taken after the checks above, so a malformed request costs the address nothing.
    placementsByAddress.TakeUnlessLocal(call.peer);
    // The queue decides the alias under which the session is found later. This refers to the
    // options and not to the request, which is moved away below.
    const std::string& alias = request.queueName == names.queueId ? names.alias : names.testAlias;
    if (shared) return shared->Start(std::move(request), alias, call.peer, std::move(reply));
    placements.Start(std::move(request), alias, call.peer, std::move(reply));
}

void GameSessionService::CheckOperator(const Call& call, const std::string& operatorKey, const std::string& fleetId) {
    // Taken before the comparison and given back only when the key is right, so each wrong guess
    // stays counted.
    wrongKeysByAddress.Take(call.peer);
    // No key has an empty digest, so without the setting nobody is the operator.
    if (Sha256(operatorKey) != options.settings.operatorKeySha256) {
        throw Failure(ErrorCode::Denied, "That is not the operator's key.");
    }
    wrongKeysByAddress.GiveBack(call.peer);
    // Checked after the key, so only the operator learns which fleet name is right.
    if (fleetId != options.names.fleetId) throw Failure(ErrorCode::NotFound, "The server has no such fleet.");
}

Json GameSessionService::DescribeInstances(const Call& call) {
    const auto query = call.Arguments<FleetQuery>();
    CheckOperator(call, query.operatorKey, query.fleetId);

    std::vector<FleetInstance> instances;
    // Every process of this node is listed, whatever its state; one without a session gets an
    // empty session id.
    for (const FleetProcess& each : pool.Processes()) {
        instances.push_back({each.process->Id(), options.settings.publicAddress, each.port, each.state,
                             each.session ? each.session->id : "", each.logPaths});
    }
    return ToJson(instances);
}

Json GameSessionService::InstanceAccess(const Call& call) {
    const auto query = call.Arguments<InstanceQuery>();
    CheckOperator(call, query.operatorKey, query.fleetId);
    for (const FleetProcess& each : pool.Processes()) {
        // Compared as text, so "0123" does not find process 123.
        if (std::to_string(each.process->Id()) != query.instanceId) continue;
        return ToJson(
            cloud::InstanceAccess{query.instanceId, options.settings.publicAddress, UserOfThisNode(), "Linux"});
    }
    throw Failure(ErrorCode::NotFound, "This node runs no such process.");
}

Json GameSessionService::OpenPorts(const Call& call) {
    const auto update = call.Arguments<PortsUpdate>();
    CheckOperator(call, update.operatorKey, update.fleetId);
    // The changes are made to a copy. If a later permission in the request is refused, the list in
    // use has not been touched.
    std::vector<IpPermission> opened = openedPorts;
    for (const IpPermission& permission : update.permissions) {
        RequireSound(permission);
        // A permission already listed is skipped and takes no room: with 63 open, a request that
        // repeats one and adds one ends at 64 and passes.
        if (std::ranges::find(opened, permission) == opened.end()) opened.push_back(permission);
    }
    // All of them or none.
    if (opened.size() > kMostOpenedPorts) throw Failure(ErrorCode::TooLarge, "The list of ports is full.");
    openedPorts = std::move(opened);
    return DescribePorts();
}

Json GameSessionService::DescribePorts() const {
    // The rooms' own range always comes first. It is not kept in `openedPorts`, so it does not
    // count towards the limit.
    std::vector<IpPermission> all{{kFirstSessionPort, kLastSessionPort, PortProtocol::TCP, "0.0.0.0/0"}};
    all.insert(all.end(), openedPorts.begin(), openedPorts.end());
    return ToJson(all);
}

}  // namespace backend
