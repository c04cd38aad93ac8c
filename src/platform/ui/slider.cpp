/*
 * Turns a press or drag into a value, and draws that value on the bar and knob each late update,
 * so one set directly shows too.
 */
#include "platform/ui/slider.h"

#include "platform/ui/graphics.h"

namespace platform::ui {

void Slider::Set(float wanted) {
    // Steps count from min and may overshoot, hence the clamp afterwards: from 1 to 4 by 2, 4
    // rounds to 5 and returns to 4.
    if (step > 0) wanted = min + std::round((wanted - min) / step) * step;
    wanted = std::max(min, std::min(wanted, max));
    if (wanted == value) return;
    value = wanted;
    onChanged(value);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (pointer.area.x > 0) Set(Lerp(min, max, pointer.local.x / pointer.area.x + 0.5f));
}

void Slider::OnLateUpdate() {
    const float fraction = InverseLerp(min, max, value);
    if (bar) bar->fill = fraction;
    if (!knob) return;

    // A rectangle anchored exactly at a side would jump inside it.
    constexpr float kNearSide = 1e-4f;
    knob->anchor.min.x = knob->anchor.max.x = std::clamp(fraction, kNearSide, 1 - kNearSide);
}

}  // namespace platform::ui
