// The interfaces through which a scene's objects follow its match.
#pragma once

#include "game/prelude.h"

namespace game::core {

// A participant's `uniquePlayerId`. Bots have 100 to 299; 0 is nobody.
using PlayerId = std::uint32_t;

// Rank points by participant, the first place first.
using PointsMap = OrderedMap<PlayerId, int>;

struct IGameSession {
    virtual ~IGameSession() = default;
    // A frame after the match started, and a second after it ended. A lone player's match ends without starting.
    virtual void GameSessionStart() = 0;
    virtual void GameSessionEnd() = 0;
};

struct IPlayerStatus {
    virtual ~IPlayerStatus() = default;
    // The participant reached the goal, died or was eliminated.
    virtual void OnPlayerFinishGame(PlayerId playerId) = 0;
};

// Heard only on clients that are not the server.
struct IPlayerConnectionStateListener {
    virtual ~IPlayerConnectionStateListener() = default;
    virtual void OnPlayerDisconnected(PlayerId playerId, const std::string& playerName) = 0;
};

struct IMapPreview {
    virtual ~IMapPreview() = default;
    virtual void MapPreviewStart() = 0;
};

struct ISpectatingMode {
    virtual ~ISpectatingMode() = default;
    virtual void SpectatingModeStart() = 0;
};

struct ICalculateRank {
    virtual ~ICalculateRank() = default;
    virtual PointsMap CalculatePlayerRankDataInGame() = 0;
};

}  // namespace game::core
