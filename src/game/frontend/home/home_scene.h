// Where the player lands after start-up and after every series. See docs/front-end.md.
#pragma once

#include "game/prelude.h"

namespace game::frontend {

// It needs the data and room services.
Template HomeScene();

}  // namespace game::frontend
