// The simulator's pupil. It works out the sum on its paper, slips now and then, and sometimes daydreams past the clock.
#pragma once

#include "game/prelude.h"

namespace game::modes::math_quiz {

Routine FairPupil();

}  // namespace game::modes::math_quiz
