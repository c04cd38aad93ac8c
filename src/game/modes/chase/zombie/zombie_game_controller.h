// Zombie survival: zombies rise and chase the participants, and whoever they catch turns and chases the rest. The
// last one standing wins; the others rank by how long they lasted.
#pragma once

#include "game/core/bots/corner.h"
#include "game/core/camera/follow_cameras.h"
#include "game/core/match/base_game_controller.h"
#include "game/modes/chase/zombie/zombie_game_config.h"

namespace game::modes::zombie {

class ZombieSpawner;

class ZombieGameController : public BaseGameController {
public:
    Ref<TopDownCameraFollow> camFollow;
    ZombieGameConfig zombieGameConfig;
    // The playable rectangle.
    Ref<Object> topLeftTransform, topRightTransform, bottomLeftTransform, bottomRightTransform;
    Corner topLeftCorner, topRightCorner, bottomLeftCorner, bottomRightCorner;
    std::vector<Ref<Object>> listWayPointOnBridge;  // the +z end, the middle, the -z end
    Ref<ZombieSpawner> zombieSpawner;

    // Two units inside the corners on x and z.
    Vec3 ClampPointInsideMap(Vec3 point) const;

    void GameSessionStart() override;

protected:
    void OnCreate() override;
    Routine IEGameSessionStart() override;

private:
    bool _isTrueStart = false;
};

}  // namespace game::modes::zombie
