/*
 * Decides whether a screen's own camera stays, and turns a character by the first touch.
 */
#include "game/core/camera/camera_helpers.h"

#include "game/data/config/remote_config_sdk.h"
#include "platform/engine/visuals/camera.h"
#include "platform/ui/control.h"
#include "platform/ui/input.h"

namespace game::core {

void AutoDestroyCamera::OnStart() {
    const auto own = GetComponent<Camera>();
    // Switched off while the main camera is looked up, so that it does not find itself.
    if (own) own->SetEnabled(false);
    if (Camera::Main()) return Self().Destroy();
    if (own) own->SetEnabled(true);
}

void RotateByMouse::OnUpdate() {
    const auto touches = Input::Instance().Touches();
    if (touches.empty()) return;

    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Began) {
        // Decided once, when the touch begins: a drag that wanders onto a widget later goes on
        // turning the character.
        isDragging = !touch.overUi || (clickToPlayAnim && clickToPlayAnim->Require<Control>().IsHeld());
    } else if (touch.phase == TouchPhase::Ended) {
        isDragging = false;
    } else if (isDragging) {
        const float screens = touch.delta.x / Screen::kDesignSize.x;
        // Measured in design widths: at speed 2, half a width gives 1 degree times the remote
        // sensitivity, against the sign of the drag.
        const float degrees = -horizontalSpeed * screens * RemoteConfigSDK::Data().rotate_drag_sensity;
        Self().SetRotation(AngleAxis(degrees, kUp) * Self().Rotation());
    }
}

}  // namespace game::core
