/*
 * Turns objects by where the main camera stands, either at set moments or in each update; while
 * there is no camera, the rotation stays as it was.
 */
#include "game/core/decor/facing.h"

namespace game::core {

void UIRotateToCamera::CutSceneEnd() {
    m_camera = Camera::Main();
    Turn();
}

void UIRotateToCamera::OnUpdate() {
    if (updateEveryFrame) Turn();
}

void UIRotateToCamera::Turn() {
    if (!m_camera || !m_camera->IsRunning()) m_camera = Camera::Main();
    if (!m_camera) return;
    const Vec3 own = Position();
    const Vec3 eye = m_camera->Position();
    // The target shares the object's x, so the direction has no sideways part. Its z is mirrored:
    // own z 2 and eye z -10 give 14, pointing away from the camera.
    Self().LookAt({own.x, -eye.y, 2 * own.z - eye.z});
    if (isLockXRotation) {
        const Vec3 angles = EulerAngles(Self().Rotation());
        Self().SetRotation(Euler({lockXAngle, angles.y, angles.z}));
    }
}

void GameObjectRotateToCamera::OnUpdate() {
    constexpr float kTilt = -160;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Self().SetRotation(LookRotation(camera->Position() - Position(), -kUp));
    Self().SetLocalRotation(Euler({kTilt, EulerAngles(Self().LocalRotation()).y, 0}));
}

}  // namespace game::core
