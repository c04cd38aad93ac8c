// The players' side of the game-session service: finding sessions, and having new ones placed.
#pragma once

#include "platform/cloud/connection.h"
#include "platform/cloud/protocol/game_sessions.h"

namespace platform::cloud {

class GameSessions {
public:
    // Throws std::invalid_argument when the pool is not one of that region.
    GameSessions(const std::string& region, std::string identityPool);

    // The host to connect to for a session's `ipAddress`.
    static std::string HostOf(const std::string& ipAddress);

    Answer<std::vector<GameSession>> Search(std::string aliasId, std::string sortExpression) const;
    // NotFound once its process has ended.
    Answer<GameSession> Describe(std::string sessionId) const;

    // The answer waits up to a second for the placement to be fulfilled. The request's pool is filled in.
    Answer<SessionPlacement> StartPlacement(PlacementRequest request) const;
    Answer<SessionPlacement> DescribePlacement(std::string placementId) const;
    Answer<SessionPlacement> StopPlacement(std::string placementId) const;
    // Reserves a place in an active session, for its process to accept when the player arrives. Over several hosts,
    // ask the node of the session's host.
    Answer<PlayerSession> CreatePlayerSession(std::string sessionId) const;

    // The operator's, by key.
    static Answer<std::vector<FleetInstance>> DescribeInstances(const FleetQuery& query);
    static Answer<InstanceAccess> GetInstanceAccess(const InstanceQuery& query);
    static Answer<std::vector<IpPermission>> DescribePorts(const FleetQuery& query);
    // The whole list, once they are added.
    static Answer<std::vector<IpPermission>> OpenPorts(const PortsUpdate& update);

private:
    std::string identityPool;
};

}  // namespace platform::cloud
