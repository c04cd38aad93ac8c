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
    // The room's new session, whose port listens. A placement that takes too long is stopped.
    Task<std::optional<cloud::GameSession>> CreateGameSessionPlacementAsync(GameContainer roomInfo) const;

    // Logs the fleet's processes, for whoever has the operator's key.
    Routine GetInstanceInfo(std::string operatorKey) const;

private:
    Task<std::optional<cloud::GameSession>> AwaitPlacement(std::string placementId) const;
    Routine StopGameSessionPlacentAsync(std::string placementId) const;

    GameliftClientConfig clientConfig;
    cloud::GameSessions service;
};

}  // namespace game::hosting
