// A bounded follow camera that an arena's scene may carry in place of the match's own: it crosses its range as the
// character crosses the deck, at the character's height. Prefabs name it.
#pragma once

#include "game/core/camera/follow_cameras.h"

namespace game::modes::pass_the_bomb {

class DiBombCameraFollow : public core::TopDownCameraFollow {};
BOOST_DESCRIBE_STRUCT(DiBombCameraFollow, (core::TopDownCameraFollow), ())

}  // namespace game::modes::pass_the_bomb
