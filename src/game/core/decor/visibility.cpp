/*
 * Switches objects or their shapes on and off by timers and by their own enabling, and grows a
 * mask. A blink runs from StartBlinking through the flips in OnUpdate to StopBlink, which a timer
 * calls unless someone does so earlier.
 */
#include "game/core/decor/visibility.h"

#include "platform/engine/visuals/shape.h"

namespace game::core {

void Blinker::StopBlink() {
    // Drops the pending end of this blink, which would otherwise cut short a later one.
    CancelInvokes();
    isBlinking = false;
    for (const Ref<Object>& object : blinking) object->Show();
    // Raised last, when the state is already reset, so a listener can start the next blink from
    // here.
    OnBlinkDone();
}

void Blinker::StartBlinking(std::vector<Ref<Object>> objects, float headStart) {
    if (std::exchange(isBlinking, true)) return;
    blinking = std::move(objects);
    timeCounter = headStart;
    Invoke(blinkInterval * timeBlink, [this] { StopBlink(); });
}

void Blinker::OnUpdate() {
    if (!isBlinking) return;
    timeCounter += Time::Delta();
    if (timeCounter < blinkInterval) return;
    timeCounter = 0;
    for (const Ref<Object>& object : blinking) object->SetActive(!object->IsActiveSelf());
}

void BlinkForListScript::Blink(float customTimeBlink) {
    // Checked before timeBlink is touched, so a refused call leaves the count alone.
    if (IsBlinking()) return;
    // The fraction is cut off: 0.9 seconds at an interval of 0.25 is 3.6, so 3 flips.
    if (customTimeBlink != 0 && blinkInterval > 0) timeBlink = static_cast<int>(customTimeBlink / blinkInterval);
    StartBlinking(targetObject, blinkInterval);
}

void AutoHideObject::OnEnable() {
    // The wait of an earlier showing would cut this one short.
    CancelInvokes();
    Invoke(timeToHide, [this] { Hide(); });
}

void HidenOtherObjectWhenThisEnable::OnEnable() {
    if (objectNeedHide) objectNeedHide->Hide();
}

void HidenOtherObjectWhenThisEnable::OnDisable() {
    if (objectNeedHide) objectNeedHide->Show();
}

void DisableAllMeshRenderer::OnStart() {
    Invoke(1, [this] {
        // Gathered only when the wait is over, so shapes added during that second are included.
        const std::vector<Ref<Shape>> shapes = Self().GetComponentsInChildren<Shape>();
        Log::Info("Count: {}", shapes.size());
        for (const Ref<Shape>& shape : shapes) shape->SetEnabled(false);
    });
}

void MaskingController::OnDisable() {
    scale = kSmallest;
    Self().SetLocalScale(Vec3(scale));
}

void MaskingController::OnUpdate() {
    scale = std::min(scale + Time::Delta() * speed, targetScale);
    Self().SetLocalScale(Vec3(scale));
    // The inverse cancels the mask's scale: at 0.05 the child gets 20, and the product stays 1. A
    // scale of 0 has no inverse.
    child->SetLocalScale(Vec3(scale == 0 ? 0 : 1 / scale));
}

}  // namespace game::core
