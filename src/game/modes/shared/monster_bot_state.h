// What a bot of a race against a watching monster is doing.
#pragma once

#include "game/prelude.h"

namespace game::modes {

BOOST_DEFINE_ENUM_CLASS(MonsterBotState, IDLE, MOVING, DIE, STUN, SPOTTED, RUNNING_TO_ATTACK, ATTACKING, DODGE_UMBRELLA,
                        STAY, STOP_FISH)

}  // namespace game::modes
