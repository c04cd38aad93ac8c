/*
 * Picks a bot's flight direction by turning the edge's way through half the threat's angle, with a
 * quarter turn more below 90 degrees.
 */
#include "game/modes/shared/edge_bound.h"

#include "game/foundation/math_helper.h"

namespace game::modes {

Vec3 EdgeBound::CalculateDirectionForBot(Vec3 fromBotToThreat) const {
    const float angle = Angle(baseVector, Vec3(fromBotToThreat.x, 0, fromBotToThreat.z));
    // A threat at 60 degrees gives a turn of 120, and one at 120 gives 60.
    return foundation::MathHelper::RotateVector(baseVector, angle < 90 ? angle / 2 + 90 : angle / 2);
}

}  // namespace game::modes
