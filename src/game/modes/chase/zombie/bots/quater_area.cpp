/*
 * Tests and draws directions within a sector, and passes zombie and bridge contacts to the bot
 * concerned, on the server alone.
 */
#include "game/modes/chase/zombie/bots/quater_area.h"

#include "game/foundation/math_helper.h"
#include "game/foundation/string_utils.h"
#include "game/modes/chase/zombie/bots/zombie_bot_controller.h"

namespace game::modes::zombie {

QuaterArea::QuaterArea(Vec3 startVector, Vec3 endVector, Vec3 origin, int numRay)
    : startVector(startVector),
      endVector(endVector),
      angle(SignedAngle(startVector, endVector)),
      numRay(numRay),
      origin(origin) {}

bool QuaterArea::IsPointInsideArea(Vec3 point) const {
    // Measured from startVector and made positive, so the sector must open in the positive sense.
    // With an angle of 90, a point at 30 is inside, while one at -30 counts as 330 and is outside.
    return MathHelper::ConvertAngleToPositive(SignedAngle(startVector, Flat(point - origin))) < angle;
}

Vec3 QuaterArea::GetRandomMoveDirection() const {
    return MathHelper::RotateVector(startVector, Random::Range(0.f, angle));
}

void TransformTreeSensor::OnCreate() {
    transformTree = Self().GetComponentInParent<ZombieBotController>();
}

void TransformTreeSensor::OnTriggerEnter(Collider& other) {
    if (transformTree && transformTree->IsServer() && other.Self().tag == StringUtils::TAG_ZOMBIE)
        transformTree->BotPerformTransformTree();
}

void BridgeTrigger::OnHitPlayer(Object& playerObject) {
    if (const auto bot = playerObject.GetComponentInParent<ZombieBotController>(); bot && bot->IsServer())
        bot->HitBridgeTrigger(type);
}

}  // namespace game::modes::zombie
