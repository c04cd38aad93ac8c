// Buttons with which a developer drives the room server. A remote server obeys them only with its debug setting on.
#pragma once

#include "game/prelude.h"

namespace game::room {

// Ends the running mini-game.
struct DebugInGame {
    static Template Prefab();
};

// Adds a bot to the waiting room. Shown only on a device whose debug flag is on.
struct DebugRoomScene {
    static Template Prefab();
};

}  // namespace game::room
