/*
 * Prepares a match and holds what its participants and zombies share. The tuning and the corners
 * are ready from creation on, and each participant gets its speed and tree times once the base
 * start routine has finished. Wandering zombies ask it to keep their next point on the map.
 */
#include "game/modes/chase/zombie/zombie_game_controller.h"

#include "game/core/match/base_room_controller.h"
#include "game/modes/chase/zombie/zombie_player_controller.h"

namespace game::modes::zombie {

void ZombieGameController::OnCreate() {
    BaseGameController::OnCreate();
    zombieGameConfig = ZombieGameConfig::Load();
    // The base vectors follow the edges clockwise seen from above: right along the top, back down
    // the right side, left along the bottom, forward up the left.
    topLeftCorner = {.baseVector = kRight, .transform = topLeftTransform};
    topRightCorner = {.baseVector = -kForward, .transform = topRightTransform};
    bottomLeftCorner = {.baseVector = kForward, .transform = bottomLeftTransform};
    bottomRightCorner = {.baseVector = -kRight, .transform = bottomRightTransform};
}

// With the left and right corners at x = -20 and 20, an x of 25 becomes 18 and one of -30 becomes
// -18; y is left alone. The edges are read from three corners, so the rectangle has to lie square
// to the axes.
Vec3 ZombieGameController::ClampPointInsideMap(Vec3 point) const {
    constexpr float kMargin = 2;
    const float minX = topLeftTransform->Position().x + kMargin;
    const float maxX = topRightTransform->Position().x - kMargin;
    const float minZ = bottomLeftTransform->Position().z + kMargin;
    const float maxZ = topRightTransform->Position().z - kMargin;
    point.x = point.x < minX ? minX : point.x > maxX ? maxX : point.x;
    point.z = point.z < minZ ? minZ : point.z > maxZ ? maxZ : point.z;
    return point;
}

void ZombieGameController::GameSessionStart() {
    BaseGameController::GameSessionStart();
    // Also where the glide before the countdown was missed.
    if (camFollow) camFollow->startFollow = true;
    // The event is logged once, even if the session start comes again.
    if (_isTrueStart) return;
    _isTrueStart = true;
    CoreAnalytic::LogEvent("zombie_start");
}

Routine ZombieGameController::IEGameSessionStart() {
    co_await BaseGameController::IEGameSessionStart();
    const ZombieGameConfig& config = zombieGameConfig;
    for (const auto& participant : roomController->Participants<ZombiePlayerController>()) {
        // The immunity time is not passed on: participants read it from the config when they are
        // created.
        participant->SetParameter(config.playerSpeed, config.timeTransformTree, config.transformTreeCooldown);
    }
}

}  // namespace game::modes::zombie
