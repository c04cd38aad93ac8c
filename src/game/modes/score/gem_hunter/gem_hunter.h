// Gem hunter: a garden shoot-out over the gems that a box throws. Whoever holds the most when the clock runs out wins.
#pragma once

#include "game/core/match/game.h"

namespace game::modes::gem_hunter {

Game Definition();

}  // namespace game::modes::gem_hunter
