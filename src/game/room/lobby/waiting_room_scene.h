// The scene in which a room's players gather.
#pragma once

#include "game/prelude.h"

namespace game::room {

Template WaitingRoomScene();

}  // namespace game::room
