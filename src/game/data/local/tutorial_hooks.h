// What the waiting room, the ready screen and the daily gift ask of the first-launch tutorial, which the front end
// runs. The tutorial fills these in as it is made; until then each does nothing, as with no tutorial on the screen.
#pragma once

#include "game/prelude.h"

namespace game::data {

struct TutorialHooks {
    static TutorialHooks& Instance() { return Service<TutorialHooks>(); }

    // The step of the tutorial under way on the screen, from 1; 0 when none is.
    std::function<int()> stepUnderWay = [] { return 0; };
    std::function<void()> nextStep = [] {};
    // The player has pressed READY on the ready screen, which a tutorial under way hears.
    std::function<void()> whenReadyClick = [] {};
    // The tutorial's objects go, as it is finished for good.
    std::function<void()> close = [] {};
};

// Each milestone of the tutorial counts once in the analytics, however often it is reached.
void LogTutorialStep(const char* name);

// Finished for good: the preferences say so, and the tutorial's objects go. Nothing else happens without one.
void CompleteTutorial();

}  // namespace game::data
