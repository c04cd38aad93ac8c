/*
 * Moves objects up and down from a remembered starting place: two bob on a sine of the game clock,
 * and one rises by a tween.
 */
#include "game/core/decor/floating.h"

#include <numbers>

#include "platform/engine/tween.h"
#include "platform/ui/rect.h"

namespace game::core {
namespace {

float Wave(double radiansPerSecond) {
    return static_cast<float>(std::sin(Time::Now() * radiansPerSecond));
}

}  // namespace

void FloatingObject::OnUpdate() {
    // Computed from the stored start and not from the current position, so errors don't add up. At
    // frequency 1 a full wave takes two seconds.
    Self().SetPosition(posOffset + kUp * amplitude * Wave(std::numbers::pi * frequency));
}

void FloatingIndicator::OnUpdate() {
    const Vec3 position = Self().LocalPosition();
    Self().SetLocalPosition({position.x, originPositionY + biendo * Wave(chuky), position.z});
}

void FloatAbove::OnCreate() {
    originPos = Self().Require<Rect>().at;
}

void FloatAbove::OnEnable() {
    // An earlier rise must end first, or it would go on writing the position as well.
    StopTweens();
    SetPos(originPos);
    Tween(*this, originPos, originPos + Vec2(0, distance), [this](Vec2 position) { SetPos(position); },
          {.speed = speed, .ease = easeType});
}

void FloatAbove::SetPos(Vec2 position) const {
    Self().Require<Rect>().at = position;
}

}  // namespace game::core
