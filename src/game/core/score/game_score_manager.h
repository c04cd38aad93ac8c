// The running score of a series, kept alike on the server and on every client.
#pragma once

#include "game/core/match/listeners.h"
#include "game/foundation/singleton.h"

namespace game::core {

struct ScoreCalculator {
    static constexpr std::array scores{13, 8, 5, 3, 2, 1};

    // The points for a place, counted from 1.
    static int CalculateScore(int place) { return scores.at(place - 1); }
};

// One row of a leaderboard.
struct PlayerRankData {
    // Makes both scores the new total.
    void UpdateScore() { OldScore = Score += OldScore; }
    void UpdateToOldScore() { Score = OldScore; }

    bool IsOwner = false;  // it is this device's player
    int Rank = 0;          // from 1
    std::string PlayerName;
    int Score = 0;     // of the latest game
    int OldScore = 0;  // the total before it
    PlayerId Id = 0;
    std::string CostumeJson;
};

class GameScoreManager : public SingletonDataClass<GameScoreManager> {
public:
    // At the start of a series.
    void GameStart();
    void Reset();
    // Leaves a participant who is known already as it is.
    void AddPlayer(const std::string& name, PlayerId id);
    // Adds the latest game's points to the totals. Once a game.
    void UpdateOldScore();

    PlayerId localPlayerId = 0;
    OrderedMap<PlayerId, std::string> dictPlayerIdName;
    PointsMap dictPlayerScore;      // of the latest game
    PointsMap oldDictPlayerScores;  // the totals, which keep those who have left
};

}  // namespace game::core
