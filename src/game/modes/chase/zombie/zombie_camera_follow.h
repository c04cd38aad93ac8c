// A follow camera that keeps inside the graveyard, for a scene that carries one: it crosses its range as the character
// crosses the map, at the character's height plus its offset's. Prefabs name it.
#pragma once

#include "game/core/camera/follow_cameras.h"

namespace game::modes::zombie {

class ZombieCameraFollow : public core::TopDownCameraFollow {
protected:
    // Its range alone places it along z.
    Vec3 Aim(Vec3 position) const override { return TopDownCameraFollow::Aim(position) - Vec3(0, 0, camPosOffset.z); }
};
BOOST_DESCRIBE_STRUCT(ZombieCameraFollow, (core::TopDownCameraFollow), ())

}  // namespace game::modes::zombie
