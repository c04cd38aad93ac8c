// What signing in tells the start-up loading screen, which subscribes to these.
#pragma once

#include "game/prelude.h"

namespace game::kit {

struct LoadingEvents {
    static LoadingEvents& Instance() { return Service<LoadingEvents>(); }

    Event<> onShowLoading;
    Event<> onHideLoading;
    // Twice for a start that goes well: when the player is signed in or a guest, and when the records are loaded.
    Event<> onCompleteStep;
};

}  // namespace game::kit
