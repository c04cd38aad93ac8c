/*
 * Moves objects by plain position: one component reports and follows a synced position, the other
 * applies the steering input directly.
 */
#include "game/room/sync/simple_transforms.h"

#include "platform/ui/input.h"

namespace game::room {

void NetworkSyncTransform::OnPhysicsStep() {
    // Until the first report, the distance is measured from the synced position. Small moves add
    // up, because the reference stays until a report is sent.
    if (!IsLocalPlayer() || glm::distance(Position(), reported.value_or(_lastPosition)) <= _posThreshold) return;
    reported = Position();
    CmdSendPosition(*reported);
}

void NetworkSyncTransform::OnUpdate() {
    if (!IsLocalPlayer()) Self().SetPosition(MoveTowards(Position(), _lastPosition, _posLerpRate * Time::Delta()));
}

void NormalSyncTransform::OnUpdate() {
    if (!HasAuthority()) return;
    const Vec2 axes = Input::Instance().Steering();
    Self().Translate(Self().Rotation() * Vec3(axes.x, 0, axes.y) * moveSpeed * Time::Delta());
}

}  // namespace game::room
