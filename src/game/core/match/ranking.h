// The points of a match's places, and the rules that end a match when participants go out.
#pragma once

#include <functional>

#include "game/core/match/listeners.h"
#include "game/core/score/game_score_manager.h"

namespace game::core {

// How participants whose keys are equal are placed.
enum class Ties {
    InJoinOrder,  // each takes the next place, the earliest to join first
    SharePlace,   // they share one, and whoever follows takes the very next
};

// Points by participant, best first: the highest key first, a pair or tuple by its first member first. `participants`
// holds pointers or Refs in the order they joined.
template <class Participants, class Key>
PointsMap RankBy(const Participants& participants, Key key, Ties ties = Ties::InJoinOrder) {
    std::vector ranked(std::begin(participants), std::end(participants));
    const auto keyOf = [&](const auto& participant) { return std::invoke(key, *participant); };
    std::ranges::stable_sort(ranked, std::greater{}, keyOf);

    PointsMap points;
    int place = 0;
    for (std::size_t index = 0; index < ranked.size(); ++index) {
        if (ties == Ties::InJoinOrder || index == 0 || keyOf(ranked[index - 1]) != keyOf(ranked[index])) ++place;
        points[ranked[index]->uniquePlayerId] = ScoreCalculator::CalculateScore(place);
    }
    return points;
}

// What ends a match as participants finish, die or are eliminated. A mode's own rules (a last question, a clock) may
// end it sooner.
enum class EndRule {
    Never,         // only the mode's own rules do
    LastStanding,  // one is left, or none
    AllFinished,   // none is left
};

// Whether `stillIn` of the participants, who are not out, end the match by `rule`.
constexpr bool EndsBy(EndRule rule, int stillIn) {
    switch (rule) {
        case EndRule::Never:
            return false;
        case EndRule::LastStanding:
            return stillIn <= 1;
        case EndRule::AllFinished:
            return stillIn == 0;
    }
    return false;
}

}  // namespace game::core
