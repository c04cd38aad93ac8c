/*
 * Turns each operation into one call on the shared Connection and hands back its Answer at once.
 * Calls made through an object carry the identity pool that its constructor checked; the static
 * ones take a query that brings its own operator key and fleet id.
 */
#include "platform/cloud/game_sessions.h"

namespace platform::cloud {
namespace {

// T stands only in the return type, so each caller has to name it, and it must match what the
// method answers.
template <class T>
Answer<T> Ask(const char* method, const auto& arguments) {
    return Connection::Instance().Call<T>(method, ToJson(arguments));
}

}  // namespace

GameSessions::GameSessions(const std::string& region, std::string pool) : identityPool(std::move(pool)) {
    // The colon keeps one region from passing as the start of another: "eu-1" accepts "eu-1:abc"
    // but not "eu-12:abc". The check reads the member because the parameter has been moved from.
    if (identityPool.starts_with(region + ':')) return;
    throw std::invalid_argument(fmt::format("the region \"{}\" has no identity pool \"{}\"", region, identityPool));
}

std::string GameSessions::HostOf(const std::string& ipAddress) {
    // An empty address means that the session runs where the back-end is reached, so the client
    // uses the host it already connects to. The port still has to come from the session.
    return ipAddress.empty() ? Connection::Instance().GetEndpoint().host : ipAddress;
}

Answer<std::vector<GameSession>> GameSessions::Search(std::string aliasId, std::string sortExpression) const {
    return Ask<std::vector<GameSession>>(method::kSearchSessions,
                                         SessionSearch{identityPool, std::move(aliasId), std::move(sortExpression)});
}

Answer<GameSession> GameSessions::Describe(std::string sessionId) const {
    return Ask<GameSession>(method::kDescribeSession, Lookup{identityPool, std::move(sessionId)});
}

Answer<SessionPlacement> GameSessions::StartPlacement(PlacementRequest request) const {
    // Overwrites whatever pool the caller put in. The request is taken by value, so the caller's
    // own object doesn't change.
    request.identityPool = identityPool;
    return Ask<SessionPlacement>(method::kStartPlacement, request);
}

Answer<SessionPlacement> GameSessions::DescribePlacement(std::string placementId) const {
    // Lookup has the same shape for sessions and placements; only the method tells the server
    // which kind of id this is.
    return Ask<SessionPlacement>(method::kDescribePlacement, Lookup{identityPool, std::move(placementId)});
}

Answer<SessionPlacement> GameSessions::StopPlacement(std::string placementId) const {
    return Ask<SessionPlacement>(method::kStopPlacement, Lookup{identityPool, std::move(placementId)});
}

Answer<PlayerSession> GameSessions::CreatePlayerSession(std::string sessionId) const {
    return Ask<PlayerSession>(method::kCreatePlayerSession, Lookup{identityPool, std::move(sessionId)});
}

Answer<std::vector<FleetInstance>> GameSessions::DescribeInstances(const FleetQuery& query) {
    return Ask<std::vector<FleetInstance>>(method::kDescribeInstances, query);
}

Answer<InstanceAccess> GameSessions::GetInstanceAccess(const InstanceQuery& query) {
    return Ask<InstanceAccess>(method::kInstanceAccess, query);
}

Answer<std::vector<IpPermission>> GameSessions::DescribePorts(const FleetQuery& query) {
    return Ask<std::vector<IpPermission>>(method::kDescribePorts, query);
}

Answer<std::vector<IpPermission>> GameSessions::OpenPorts(const PortsUpdate& update) {
    return Ask<std::vector<IpPermission>>(method::kOpenPorts, update);
}

}  // namespace platform::cloud
