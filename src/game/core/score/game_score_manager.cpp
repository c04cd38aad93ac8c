/*
 * Maintains names, latest points and totals, all keyed by participant id.
 */
#include "game/core/score/game_score_manager.h"

namespace game::core {

void GameScoreManager::GameStart() {
    Log::Info("Reset score");
    Reset();
}

void GameScoreManager::Reset() {
    dictPlayerIdName.clear();
    dictPlayerScore.clear();
    oldDictPlayerScores.clear();
}

void GameScoreManager::AddPlayer(const std::string& name, PlayerId id) {
    if (!dictPlayerIdName.contains(id)) dictPlayerIdName[id] = name;
    // Each table is checked separately, so filling a gap in one leaves the other's points alone.
    for (PointsMap* points : {&dictPlayerScore, &oldDictPlayerScores}) {
        if (!points->contains(id)) (*points)[id] = 0;
    }
}

void GameScoreManager::UpdateOldScore() {
    // A total of 13 and 8 new points give 21; repeating the call would give 29.
    for (const auto& [id, points] : dictPlayerScore) oldDictPlayerScores[id] += points;
}

}  // namespace game::core
