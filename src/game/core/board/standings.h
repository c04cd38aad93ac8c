// The rows of a board, and their order.
#pragma once

#include "game/core/score/game_score_manager.h"

namespace game::core {

using RankRows = std::vector<PlayerRankData>;

// Adds the latest game to each total and ranks by that. Of equals, whoever did better in the latest game is ahead.
inline RankRows RankByTotal(RankRows rows) {
    for (PlayerRankData& row : rows) row.UpdateScore();
    std::ranges::stable_sort(rows, std::greater{}, &PlayerRankData::Score);
    int place = 0;
    for (PlayerRankData& row : rows) row.Rank = ++place;
    return rows;
}

// Null when this device's player has no row.
inline const PlayerRankData* FindOwnRow(const RankRows& rows) {
    const auto found = std::ranges::find_if(rows, &PlayerRankData::IsOwner);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace game::core
