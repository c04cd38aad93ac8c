/*
 * Runs one clock per round and logs each band at most once per game, because the set of logged
 * bands outlives the round and is cleared only by EndGame.
 */
#include "game/data/analytics/game_flow_event_helper.h"

#include "game/data/analytics/core_analytic.h"
#include "game/foundation/string_utils.h"
#include "platform/engine/preferences.h"

namespace game::data {

void GameFlowEventHelper::StartRound(const std::string& game, int round) {
    Log::Info("Start game: {}, round:{}", game, round);
    Preferences& preferences = Preferences::Instance();
    if (!preferences.HasKey(StringUtils::PREFS_REAL_FIRST_ROUND)) {
        preferences.SetInt(StringUtils::PREFS_REAL_FIRST_ROUND, 1);
        preferences.Save();
        isFirstRound = true;
    }
    clock.Stop();
    clock = StartRoutine(IELogMilestones(game, round));
}

void GameFlowEventHelper::EndGame() {
    clock.Stop();
    loggedBands.clear();
}

// If round 0 ends after 20 seconds, it has logged 15. Round 1 then passes 15 in silence and logs
// 30 first. `game` is taken by value because the routine outlives the call that starts it.
Routine GameFlowEventHelper::IELogMilestones(std::string game, int round) {
    for (const int band : {15, 30, 45, 60}) {
        co_await Seconds(15);
        if (!loggedBands.insert(band).second) continue;
        const std::string name = fmt::format("{}_pass_{}_round_{}", game, band, round);
        if (isFirstRound) CoreAnalytic::LogFirstTimeEvent("first_" + name);
        CoreAnalytic::LogEvent(name);
    }
}

}  // namespace game::data
