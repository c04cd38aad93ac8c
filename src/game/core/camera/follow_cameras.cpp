/*
 * Each late frame moves the camera toward the point that Aim derives from the target, by at most
 * followSpeed times the frame's time. A new target is stored before OnNewTarget runs, because the
 * overrides read it to snap or to cache a height.
 */
#include "game/core/camera/follow_cameras.h"

#include "game/core/camera/camera_shake.h"

namespace game::core {

void FollowCamera::SetSpectatingCharacter(const Ref<Object>& newTarget, bool forceSetPos) {
    // A running shake rewrites its object's position each frame, so it ends before the camera is
    // placed. An absent newTarget ends it too, but keeps the old target.
    if (const auto camShake = GetComponentInChildren<CameraShake>()) camShake->EndShake();
    if (!newTarget) return;

    HandOver(target, *newTarget);
    OnNewTarget(forceSetPos);
}

void FollowCamera::OnLateUpdate() {
    if (!startFollow || !target) return;
    Self().SetPosition(MoveTowards(Position(), Aim(target->Position()), followSpeed * Time::Delta()));
}

Vec3 CameraFollow::GetPreviewEndPosition() const {
    if (target) return PreviewEnd(target->Position());
    Log::Error("NULL TARGET?");
    return Vec3(0);
}

Vec3 CameraFollow::Aim(Vec3 position) const {
    return {Position().x, posY, std::clamp(position.z + posZOffset, minZ, maxZ)};
}

void CameraFollow::OnNewTarget(bool forceSetPos) {
    if (forceSetPos) Self().SetPosition({0, posY, Aim(target->Position()).z});
}

void CameraFollowHorizontal::OnNewTarget(bool forceSetPos) {
    if (forceSetPos) Self().SetPosition(Flat(target->Position() + posOffset) + kUp * posY);
}

Vec3 TopDownCameraFollow::Aim(Vec3 position) const {
    // With mapSizeX 40, x = -20 gives 0 and so minX, 0 gives the middle, and 20 gives maxX.
    return {Lerp(minX, maxX, position.x / mapSizeX + 0.5f), isFixedY ? _cachedY : position.y + camPosOffset.y,
            Lerp(minZ, maxZ, position.z / mapSizeZ + 0.5f) + camPosOffset.z};
}

}  // namespace game::core
