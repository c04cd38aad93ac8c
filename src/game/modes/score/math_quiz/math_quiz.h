// A classroom quiz: the sooner a right answer comes the more it earns, and the teacher's lightning finds the wrong
// ones.
#pragma once

#include "game/core/match/game.h"

namespace game::modes::math_quiz {

Game Definition();

}  // namespace game::modes::math_quiz
