/*
 * Logs tutorial milestones, and ends the tutorial by settling its three flags before its objects
 * are told to close.
 */
#include "game/data/local/tutorial_hooks.h"

#include "game/data/analytics/core_analytic.h"
#include "game/data/local/local_data.h"
#include "platform/engine/preferences.h"

namespace game::data {

void LogTutorialStep(const char* name) {
    // A preference under the milestone's own name means that it has been counted.
    if (Preferences::Instance().HasKey(name)) return;
    Log::Info("Tutorial: {}", name);
    CoreAnalytic::LogFirstTimeEvent(name);
}

void CompleteTutorial() {
    LocalData::SaveInprogessTutorialDone(false);
    LocalData::SaveCompleteTutorial(true);
    LocalData::SaveCompleteTutorialDone(true);
    LogTutorialStep("FTUE_End");
    TutorialHooks::Instance().close();
}

}  // namespace game::data
