// Box stealing: carry the presents from the middle of the map to your own house, and take them from the others'.
#pragma once

#include "game/core/match/game.h"

namespace game::modes::box_stealing {

Game Definition();

// The village without a match, for a developer to look at: this device hosts, and its player and the bots that P adds
// with the debug flag on get a house each. Its name is kStandAloneScene.
inline constexpr char kStandAloneScene[] = "TestCuopQua";
Template StandAloneScene();

}  // namespace game::modes::box_stealing
