/*
 * Turns walking directions and a fall speed into moves of the character's controller. Attach must
 * come first, since the other methods use the controller that it takes. Walk moves along the
 * ground only. Jump moves nothing itself: it sets the speed that the following calls of Fall carry
 * out, so Fall has to keep running for a jump to rise and end.
 */
#include "game/modes/shared/character/locomotion.h"

#include "game/core/players/smoother_controls.h"

namespace game::modes {

void Locomotion::Attach(Object& character) {
    body = character;
    controller = character.Require<CharacterController>();
    turning = character.GetComponent<core::InGameSmoothSyncTurning>();
}

void Locomotion::Walk(Vec3 direction, float factor) const {
    const Vec3 way{direction.x, 0, direction.z};
    if (way == Vec3(0)) return;
    if (turnSpeed <= 0) {
        body->Face(way);
    } else {
        body->SetRotation(RotateTowards(body->Rotation(), LookRotation(way), turnSpeed * Time::Delta()));
    }
    controller->Move(glm::normalize(way) * speed * factor * Time::Delta());
}

void Locomotion::Fall() {
    if (!controller->IsEnabled()) return;
    // An upward speed is kept even on the ground, or the first step after a jump would cancel it.
    fallSpeed = controller->IsGrounded() && fallSpeed <= 0 ? 0 : fallSpeed + gravity * Time::Delta();
    if (fallSpeed != 0) controller->Move(kUp * fallSpeed * Time::Delta());
}

bool Locomotion::Jump() {
    if (jumpHeight <= 0 || !controller->IsGrounded() || fallSpeed > 0) return false;
    // With a gravity of -9.81 and a height of 1 this is about 5.42 units a second. Gravity must
    // not be positive, or the root has no real value.
    fallSpeed = std::sqrt(-3 * gravity * jumpHeight);
    return true;
}

bool Locomotion::IsGrounded() const {
    return controller->IsGrounded();
}

void Locomotion::SetMoving(bool moving) const {
    if (!turning) return;
    moving ? turning->ChangeToDynamicState() : turning->ChangeToStaticState();
}

}  // namespace game::modes
