// Logs how far into each mini-game a player gets: 15, 30, 45 and 60 seconds.
#pragma once

#include <set>
#include <string>

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::data {

class GameFlowEventHelper : public Actor {
public:
    static GameFlowEventHelper& Instance() { return Service<GameFlowEventHelper>(); }

    // `game` is a GameEnum, and `round` its index in the series.
    void StartGame(NamedEnum auto game, int round) { StartRound(EnumName(game), round); }
    void EndGame();
    // No later round counts as the first.
    void EndFirstSeries() { isFirstRound = false; }

private:
    void StartRound(const std::string& game, int round);
    Routine IELogMilestones(std::string game, int round);

    RoutineHandle clock;
    std::set<int> loggedBands;
    bool isFirstRound = false;  // from the installation's first round to the end of its series
};

}  // namespace game::data
