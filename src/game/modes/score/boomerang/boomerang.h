// Boomerang targets, in two scenes: a row throwing at a field of lanes, and two rows facing each other across them.
#pragma once

#include "game/core/match/game.h"

namespace game::modes::boomerang {

Game Definition();
Game HorizontalDefinition();

}  // namespace game::modes::boomerang
