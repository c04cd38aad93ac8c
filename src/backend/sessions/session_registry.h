// Where the game sessions of several hosts meet: each host's free slots, the placements that wait for one, and the
// sessions that run. One node alone needs none, for its own pool is then the whole fleet.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/prelude.h"
#include "platform/cloud/protocol/game_sessions.h"

namespace backend {

struct HostReport {
    std::string host;     // the name that it registers under
    std::string address;  // where phones reach its rooms
    // Of the sessions that it runs; the placements that it has yet to settle are counted apart.
    int freeSlots = 0;
    int load = 0;
};

// A placement as every node sees it. `host` is empty until a host takes it.
struct SharedPlacement {
    std::string id;
    std::string requester;
    std::string alias;
    PlacementRequest request;
    SessionPlacement placement;
    std::string host;
};

// Every call may throw a Storage failure.
class SessionRegistry {
public:
    virtual ~SessionRegistry() = default;

    // A host that has not reported for `silentAfter` seconds is taken out by whichever node notices. True when the
    // host was not registered, as after it was taken out, and must publish its sessions again.
    virtual bool Report(const HostReport& report) = 0;
    // Takes one of the free slots of the least loaded host that reports, and gives it the placement, unless another
    // node took that placement first. Returns the host, if any.
    virtual std::optional<std::string> Place(const std::string& placementId) = 0;
    // Takes the hosts out that stopped reporting, with their sessions. Their placements wait for another host.
    virtual std::vector<std::string> TakeOutSilentHosts() = 0;
    // Takes a host out at once, as when it is drained.
    virtual void Remove(const std::string& host) = 0;

    // Throws an AlreadyExists failure for a placement that is known already.
    virtual void Add(const SharedPlacement& placement) = 0;
    virtual std::optional<SharedPlacement> Find(const std::string& placementId) = 0;
    // Those that wait, for `host`, or for any host when it is empty.
    virtual std::vector<SharedPlacement> Waiting(const std::optional<std::string>& host) = 0;
    // Gives a waiting placement its outcome, and forgets its private data. False if it had one already.
    virtual bool Settle(const std::string& placementId, const SessionPlacement& outcome) = 0;
    // Times out what waited too long, and forgets what is long settled.
    virtual void Expire(double timeOutAfter, double forgetAfter) = 0;

    virtual void Publish(const GameSession& session, const std::string& alias, const std::string& host) = 0;
    virtual void Withdraw(const std::string& sessionId) = 0;
    virtual std::vector<GameSession> Sessions(const std::string& alias) = 0;
    virtual std::optional<GameSession> Session(const std::string& sessionId) = 0;
};

// The registry in a PostgreSQL server's tables, beside the store. Throws a Storage failure when it cannot be reached;
// a connection lost later fails the calls it breaks, and the next call connects again.
std::shared_ptr<SessionRegistry> OpenPostgresRegistry(const std::string& connection, double silentAfter);

}  // namespace backend
