// The obstacle race: a run past hopping umbrellas, fire balls, leaping fish and swinging bars toward a monster that
// turns round now and then, and sends whoever it sees moving back to the last checkpoint.
#pragma once

#include "game/core/match/game.h"

namespace game::modes::obstacle_race {

Game Definition();

}  // namespace game::modes::obstacle_race
