// Box stealing: carry the presents from the middle of the map to your own house, and take them from the others'.
#pragma once

#include "game/core/match/game.h"

namespace game::modes::box_stealing {

Game Definition();

}  // namespace game::modes::box_stealing
