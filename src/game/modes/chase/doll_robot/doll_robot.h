// Red light, green light: a race toward a doll robot, whose soldiers shoot whoever moves while it looks.
#pragma once

#include "game/core/match/game.h"

namespace game::modes::doll_robot {

Game Definition();

}  // namespace game::modes::doll_robot
