/*
 * Moves the camera toward a point behind its target after each frame's updates, blending offset
 * and tilt by the target's z. Nothing moves until a target is set and hasStartFollow is on, except
 * a forced placement.
 */
#include "game/modes/shared/monster_camera_follower.h"

namespace game::modes {

void MonsterCameraFollower::OnCreate() {
    FastSingleton::OnCreate();
    // GetCamFollowPos may be asked before the first late update, as the map preview does.
    _offset = startOffset;
}

void MonsterCameraFollower::SetSpectatingCharacter(const Ref<Object>& newTarget, bool forceSetPos) {
    if (!newTarget) return;
    HandOver(_target, *newTarget);
    if (forceSetPos) PlaceAt(GetCamFollowPos());
}

void MonsterCameraFollower::OnLateUpdate() {
    if (!hasStartFollow || !_target) return;
    // At z 55 on a track of 110 the share is 0.5, which the default curve leaves at 0.5.
    const float blend = lerpCurve.Evaluate(_target->Position().z / mapLength);
    _offset = Lerp(startOffset, endOffset, blend);
    PlaceAt(MoveTowards(Position(), GetCamFollowPos(), followSpeed * Time::Delta()));
    Self().SetRotation(Euler({Lerp(startRotation, endRotation, blend), 0, 0}));
}

void MonsterCameraFollower::PlaceAt(Vec3 position) const {
    Self().SetPosition({position.x, std::max(position.y, _minY), position.z});
}

}  // namespace game::modes
