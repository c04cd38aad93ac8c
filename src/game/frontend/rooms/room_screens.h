// The home scene's screens for playing together: the room list, room creation, codes and passwords.
#pragma once

#include "game/frontend/home/ui_sequence_controller.h"

namespace game::frontend {

// `panels` holds "rooms/list_panel" and "rooms/create_panel", and `popups` is made from "rooms/popups".
void WireRoomScreens(UISequenceController& sequence, Object& panels, Object& popups);

}  // namespace game::frontend
