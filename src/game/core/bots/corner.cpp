#include "game/core/bots/corner.h"

#include "game/foundation/math_helper.h"

namespace game::core {
namespace {

float EscapeTurn(float angleToChaser) {
    if (angleToChaser < 40) return angleToChaser / 2 + 45;
    // The chaser comes down the middle, so one wall is as good as the other.
    if (angleToChaser < 50) return Random::Value() > 0.5f ? 90 : 0;
    return (90 - angleToChaser) / 2;
}

}  // namespace

Vec3 Corner::CalculateDirectionForBot(Vec3 fromBotToZombie) const {
    return MathHelper::RotateVector(baseVector, EscapeTurn(std::min(Angle(baseVector, fromBotToZombie), 90.f)));
}

}  // namespace game::core
