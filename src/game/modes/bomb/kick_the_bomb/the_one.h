// The one T of this device's scene, for the few parts of the mode that others reach without a reference. Devices that
// share a process each keep their own.
#pragma once

#include "game/prelude.h"

namespace game::modes::kick_the_bomb {

template <class T>
Ref<T>& TheOne() {
    struct Slot {
        Ref<T> instance;
    };
    return Service<Slot>().instance;
}

}  // namespace game::modes::kick_the_bomb
