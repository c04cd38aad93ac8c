// Runs a server process for each game session, and lets clients find, place and describe sessions. They live in
// memory, for as long as their processes, or, over several hosts, in their shared registry. See
// docs/game-sessions.md.
#pragma once

#include "backend/rate_limiter.h"
#include "backend/sessions/placement_queue.h"
#include "backend/sessions/shared_sessions.h"

namespace backend {

class GameSessionService {
public:
    GameSessionService(Hub& hub, FleetOptions options);

    // Several times a second.
    void Tick();

private:
    Json Search(const Call& call);
    Json Describe(const Call& call);
    Json Update(const Call& call);
    void StartPlacement(const Call& call, Hub::Reply reply);
    Json CreatePlayerSession(const Call& call);
    Json DescribeInstances(const Call& call);
    Json InstanceAccess(const Call& call);
    Json OpenPorts(const Call& call);
    // The sessions' ports, then what the operator has opened.
    Json DescribePorts() const;
    // Throws unless the call is the operator's, about this fleet.
    void CheckOperator(const Call& call, const std::string& operatorKey, const std::string& fleetId);

    // The arguments of a player's call, which must name the fleet's identity pool.
    template <class Request>
    Request FromPlayer(const Call& call);

    Hub& hub;
    const FleetOptions options;
    ProcessPool pool{hub, options};
    PlacementQueue placements{hub, pool, options.settings.publicAddress};
    std::optional<SharedSessions> shared;
    RateLimiter placementsByAddress{hub, "sessions.placementsByAddress", 5, 10};
    RateLimiter wrongKeysByAddress{hub, "sessions.wrongKeysByAddress", 5, 60};
    // What the operator has opened, besides the sessions' ports.
    std::vector<IpPermission> openedPorts;
};

}  // namespace backend
