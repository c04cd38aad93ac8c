#include "game/hosting/fleet/game_lift_client.h"

#include "game/foundation/guid.h"

namespace game::hosting {
namespace {

constexpr int kPlacementTries = 3;
constexpr double kPlacementPause = 2;

// One permission a line: "TCP 22 to 22 from 203.0.113.0/24".
std::string Described(const std::vector<cloud::IpPermission>& permissions) {
    std::string lines;
    for (const cloud::IpPermission& each : permissions) {
        lines +=
            fmt::format("\n{} {} to {} from {}", EnumName(each.protocol), each.fromPort, each.toPort, each.ipRange);
    }
    return lines;
}

template <class T>
bool Succeeded(const cloud::Result<T>& result) {
    if (!result) Log::Error("{}", result.GetError().message);
    return result.Ok();
}

}  // namespace

GameLiftClient::GameLiftClient(GameliftClientConfig config)
    : clientConfig(std::move(config)), service(clientConfig.region, clientConfig.cognitoIdentityPool) {
    Log::Info("GameLiftClient created");
}

Task<std::optional<std::vector<cloud::GameSession>>> GameLiftClient::GetAllGameSessionAsync() const {
    std::optional<std::vector<cloud::GameSession>> all;
    std::set<std::string> seen;
    for (const std::string& alias : clientConfig.allAlias) {
        const auto found = co_await service.Search(alias, "playerSessionCount DESC");
        if (!found) {
            Log::Error("Exception when get list room for alias: {}, {}", alias, found.GetError().message);
            continue;
        }
        if (!all) all.emplace();
        for (const cloud::GameSession& session : *found) {
            if (seen.insert(session.id).second) all->push_back(session);
        }
    }
    co_return all;
}

Task<std::optional<cloud::GameSession>> GameLiftClient::SearchGameSessionsAsync() const {
    Log::Info("SearchGameSessions");
    if (clientConfig.allAlias.size() < 2) {
        Log::Error("A single search takes the second of the aliases, and there is {}", clientConfig.allAlias.size());
        co_return std::nullopt;
    }
    const auto found = co_await service.Search(clientConfig.allAlias[1], "creationTimeMillis ASC");
    if (!Succeeded(found)) co_return std::nullopt;
    Log::Info("GameSessionCount:  {}", found->size());
    if (found->empty()) co_return std::nullopt;
    Log::Info("We have game sessions! {}", found->front().id);
    co_return found->front();
}

Task<std::optional<cloud::GameSession>> GameLiftClient::GetGameSessionInfo(std::string gameSessionId) const {
    const auto found = co_await service.Describe(std::move(gameSessionId));
    if (!Succeeded(found)) co_return std::nullopt;
    co_return *found;
}

Task<std::optional<cloud::GameSession>> GameLiftClient::CreateGameSessionPlacementAsync(GameContainer roomInfo) const {
    Log::Info("CreateGameSessionAsync, queue Id:{}", clientConfig.queueId);
    const cloud::PlacementRequest request{.queueName = clientConfig.queueId,
                                          .placementId = NewGuid(),
                                          .maxPlayers = roomInfo.maxPlayers,
                                          .data = ToJson(roomInfo.ForStrangers()).Dump(),
                                          .privateData = ToJson(roomInfo).Dump()};
    Log::Info("Create placement id : {}", request.placementId);
    Log::Info("Game session Data: {}", request.data);
    const auto started = co_await service.StartPlacement(request);
    if (!Succeeded(started)) co_return std::nullopt;
    Log::Info("GAME SESSION CREATED: {}", EnumName(started->status));
    if (started->session) co_return started->session;
    co_return co_await AwaitPlacement(request.placementId);
}

Task<std::optional<cloud::GameSession>> GameLiftClient::AwaitPlacement(std::string placementId) const {
    for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
        Log::Info("Try {}", attempt);
        const auto placement = co_await service.DescribePlacement(placementId);
        if (!Succeeded(placement)) co_return std::nullopt;
        Log::Info("Status: {}", EnumName(placement->status));
        if (placement->session) co_return placement->session;
        co_await RealSeconds(kPlacementPause);
    }
    co_await StopGameSessionPlacentAsync(placementId);
    co_return std::nullopt;
}

Routine GameLiftClient::StopGameSessionPlacentAsync(std::string placementId) const {
    Log::Info("Stop placement with id  {}", placementId);
    const auto stopped = co_await service.StopPlacement(std::move(placementId));
    if (Succeeded(stopped)) Log::Info("{} Stop request", EnumName(stopped->status));
}

Routine GameLiftClient::GetInstanceInfo(std::string operatorKey) const {
    Log::Info("Getting instances info...");
    const auto instances = co_await service.DescribeInstances({std::move(operatorKey), clientConfig.fleetId});
    if (!Succeeded(instances)) co_return;
    for (const cloud::FleetInstance& each : *instances) {
        Log::Info("instance info: id: {}, ip: {}, {}, {}, {}, log: {}", each.processId, service.HostOf(each.ipAddress),
                  each.port, EnumName(each.state), each.sessionId, fmt::join(each.logPaths, ", "));
    }
}

Routine GameLiftClient::GetInstanceAccess(std::string operatorKey, std::string instanceId) const {
    const auto access =
        co_await service.GetInstanceAccess({std::move(operatorKey), clientConfig.fleetId, std::move(instanceId)});
    if (!Succeeded(access)) co_return;
    Log::Info("info: {}@{}, {} of {}", access->userName, service.HostOf(access->ipAddress), access->operatingSystem,
              access->instanceId);
}

Routine GameLiftClient::DescribeFleetPortSetting(std::string operatorKey) const {
    const auto ports = co_await service.DescribePorts({std::move(operatorKey), clientConfig.fleetId});
    if (Succeeded(ports)) Log::Info("The hosts of fleet {} let in:{}", clientConfig.fleetId, Described(*ports));
}

Routine GameLiftClient::UpdatePortSetting(std::string operatorKey, std::string ip) const {
    const cloud::IpPermission shell{.fromPort = 22, .toPort = 22, .protocol = cloud::PortProtocol::TCP, .ipRange = ip};
    const auto ports = co_await service.OpenPorts({std::move(operatorKey), clientConfig.fleetId, {shell}});
    if (Succeeded(ports)) {
        Log::Info("Open port response: OK, fleet {}, which lets in:{}", clientConfig.fleetId, Described(*ports));
    }
}

}  // namespace game::hosting
