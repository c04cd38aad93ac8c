/*
 * Turns the thumb's distance from where it landed into a direction, and falls back on Input's
 * steering while nothing holds it. A press sets the origin, drags measure the pull from it, and
 * Rest clears both on release or disabling.
 */
#include "platform/ui/stick.h"

#include "platform/ui/input.h"
#include "platform/ui/rect.h"

namespace platform::ui {

Vec2 Stick::Direction() const {
    if (!IsRunning() || !interactable) return Vec2(0);
    if (IsHeld()) return glm::length(pull) > deadZone ? pull : Vec2(0);
    return steered ? Input::Instance().Steering() : Vec2(0);
}

void Stick::OnEnable() {
    Input::Instance().sticks.emplace_back(this);
}

void Stick::OnDisable() {
    // Also sweeps out references whose stick is gone.
    std::erase_if(Input::Instance().sticks, [this](const Ref<Stick>& stick) { return !stick || stick == this; });
    Rest();
}

void Stick::OnPress(const Pointer& pointer) {
    origin = pointer.position;
    if (floating && base) SetScreenCenter(*base, pointer.position);
}

void Stick::OnDrag(const Pointer& pointer) {
    if (!origin) return;
    // With a reach of 130, 65 units give 0.5; anything past 130 is cut to length 1.
    pull = (pointer.position - *origin) / reach;
    if (glm::length(pull) > 1) pull = Normalize(pull);
}

void Stick::OnRelease(const Pointer& /*pointer*/) {
    Rest();
}

void Stick::OnLateUpdate() {
    if (knob) knob->SetLocalPosition(Vec3(Direction() * reach, 0));
}

void Stick::Rest() {
    origin.reset();
    pull = Vec2(0);
    if (floating && base) base->SetLocalPosition(Vec3(0));
}

}  // namespace platform::ui
