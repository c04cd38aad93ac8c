/*
 * Picks the virtual camera that counts and moves the real one to it. Cameras stamp themselves when
 * enabled, Live compares priorities and stamps, and the brain eases from a stored pose to the
 * chosen aim.
 */
#include "platform/engine/visuals/virtual_camera.h"

#include "platform/engine/runtime.h"
#include "platform/engine/time.h"
#include "platform/engine/visuals/camera.h"

namespace platform::engine {

Ref<VirtualCamera> VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera& camera : Service<Roster<VirtualCamera>>().All()) {
        // Pairs compare by priority first: (1, 2) beats (0, 7), which beats (0, 4).
        if (!best || std::pair(camera.priority, camera.enabledAt) > std::pair(best->priority, best->enabledAt)) {
            best = &camera;
        }
    }
    return best;
}

Vec3 VirtualCamera::AimPosition() const {
    return follow ? follow->Position() + offset : Position();
}

Quat VirtualCamera::AimRotation() const {
    return follow ? LookRotation(-offset) : Self().Rotation();
}

void VirtualCamera::OnEnable() {
    Roster<VirtualCamera>& cameras = Service<Roster<VirtualCamera>>();
    Join(cameras);
    // Read after joining, which raises the count, so a later camera gets a higher stamp.
    enabledAt = cameras.Changes();
}

void CameraBrain::OnLateUpdate() {
    const Ref<VirtualCamera> next = VirtualCamera::Live();
    Camera* camera = GetComponent<Camera>().Get();
    if (!next || !camera) return;
    if (next.Get() != live.Get()) {
        blendLeft = live && blend > 0 ? blend : 0;
        live = next;
        // Starting from the present pose lets a takeover in mid-glide go on without a jump.
        fromPosition = Position();
        fromRotation = Self().Rotation();
        fromFieldOfView = camera->fieldOfView;
    }
    blendLeft = std::max(0.f, blendLeft - Time::Delta());
    // With `blend` 1 and 0.25 seconds left, the ease is given 0.75.
    const float t = blendLeft > 0 ? Eased(ease, 1 - blendLeft / blend) : 1;
    Self().SetPosition(Lerp(fromPosition, live->AimPosition(), t));
    Self().SetRotation(Lerp(fromRotation, live->AimRotation(), t));
    camera->fieldOfView = Lerp(fromFieldOfView, live->fieldOfView, t);
}

}  // namespace platform::engine
