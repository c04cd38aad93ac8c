// The game's calls to the game-session service. Each logs its own failure.
#pragma once

#include "game/data/records/game_container.h"
#include "game/hosting/fleet/game_lift_config.h"
#include "platform/cloud/game_sessions.h"

namespace game::hosting {

class GameLiftClient {
public:
    // Throws std::invalid_argument when the configuration names no usable pool.
    explicit GameLiftClient(GameliftClientConfig config);

    // Each once, alias by alias. None when no alias could be searched.
    Task<std::optional<std::vector<cloud::GameSession>>> GetAllGameSessionAsync() const;
    Task<std::optional<cloud::GameSession>> GetGameSessionInfo(std::string gameSessionId) const;
    // The oldest session of the second alias, which is the test alias in the built-in configurations. None when the
    // list holds one alias only, or the alias none.
    Task<std::optional<cloud::GameSession>> SearchGameSessionsAsync() const;
    // The room's new session, whose port listens. A placement that takes too long is stopped.
    Task<std::optional<cloud::GameSession>> CreateGameSessionPlacementAsync(GameContainer roomInfo) const;

    // For whoever has the operator's key, of the configuration's fleet. Each logs what it learns, and a failure.
    // The fleet's processes.
    Routine GetInstanceInfo(std::string operatorKey) const;
    // Where, and as whom, the operator reaches the host of one of them.
    Routine GetInstanceAccess(std::string operatorKey, std::string instanceId) const;
    // What the fleet's hosts let in.
    Routine DescribeFleetPortSetting(std::string operatorKey) const;
    // Lets the address range `ip` in on TCP port 22 of the hosts, for a remote shell.
    Routine UpdatePortSetting(std::string operatorKey, std::string ip) const;

private:
    Task<std::optional<cloud::GameSession>> AwaitPlacement(std::string placementId) const;
    Routine StopGameSessionPlacentAsync(std::string placementId) const;

    GameliftClientConfig clientConfig;
    cloud::GameSessions service;
};

}  // namespace game::hosting
