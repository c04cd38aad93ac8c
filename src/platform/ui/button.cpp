/*
 * Turns a press into a held action name, and a release inside into sound and click. OnClick runs
 * before onClick, so a Toggle has switched by the time its click subscribers hear.
 */
#include "platform/ui/button.h"

#include "platform/engine/time.h"
#include "platform/ui/input.h"

namespace platform::ui {

float Button::Dip() const {
    constexpr float kSpringSeconds = 0.25f;
    if (IsHeld()) return dip;
    if (releasedAt < 0) return 0;

    // It springs back past its size and settles.
    const float t = Clamp01(static_cast<float>(Time::Real() - releasedAt) / kSpringSeconds);
    // At t = 2/3 the cosine is -1, so the result is -dip / 3, larger than at rest.
    return dip * (1 - t) * std::cos(t * glm::radians(270.f));
}

void Button::OnPress(const Pointer& /*pointer*/) {
    if (!action.empty()) Input::Instance().actionsDown.insert(action);
}

void Button::OnRelease(const Pointer& pointer) {
    releasedAt = Time::Real();
    if (!pointer.inside) return;
    if (!silent) Input::Instance().onClickSound();
    OnClick();
    onClick();
}

void Toggle::Set(bool on) {
    if (on == isOn) return;
    // Stored before onChanged, so a listener that sets the same value again returns at once.
    isOn = on;
    ShowState();
    onChanged(on);
}

void Toggle::ShowState() const {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace platform::ui
