/*
 * Carries one hold from press to release. Take marks a control as held, Drag may pass the hold to
 * a surrounding list, and both Release and Cancel finish in End. Drag and Release check first, so
 * a control hidden or locked meanwhile is let go as if outside.
 */
#include "platform/ui/grip.h"

#include "platform/ui/placement.h"
#include "platform/ui/scroll_view.h"

namespace platform::ui {
namespace {

constexpr float kScrollThreshold = 24;
// A thumb may slip this far off a control, which also shrinks under it, and still release on it.
constexpr float kSlip = 30;

Pointer PointerOn(const Control& control, Vec2 position) {
    const Placed placed = Locate(control.Self());
    const Vec2 local = placed.toCanvas.Undo(position);
    // The sum is not finite if either coordinate is not.
    if (!std::isfinite(local.x + local.y)) return {.position = position, .inside = false};
    // With a width of 100 and a dip of 0.07, the limit is 100 / 1.86 + 30, about 84 from the
    // middle.
    const bool inside = glm::all(glm::lessThanEqual(glm::abs(local), placed.size / (2 - 2 * control.Dip()) + kSlip));
    return {position, local, placed.size, inside};
}

}  // namespace

void Grip::Take(const Ref<Control>& target, Vec2 position) {
    Cancel();
    if (!target || target->held) return;
    control = target;
    start = position;
    control->held = true;
    Guard("a press", [&] { control->OnPress(PointerOn(*control, position)); });
    control->onPress();
}

void Grip::Drag(Vec2 position) {
    Check();
    if (!control) return;
    const Ref<Object> parent = control->Self().Parent();
    const Ref<ScrollView> list = parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
    if (list && control->YieldsToScrolling() && std::abs(list->Along(position - start)) > kScrollThreshold) {
        // This ends the control's hold outside it, so a button does not click. The list is pressed
        // at the original start, or nothing is held if it already was.
        Take(list, start);
    }
    if (control) Guard("a drag", [&] { control->OnDrag(PointerOn(*control, position)); });
}

void Grip::Release(Vec2 position) {
    Check();
    if (control) End(PointerOn(*control, position));
}

void Grip::Check() {
    if (control && !(control->IsRunning() && control->interactable)) Cancel();
}

void Grip::Cancel() {
    if (control) End({.position = start, .inside = false});
}

void Grip::End(const Pointer& pointer) {
    // Emptied before any hook runs, so one that cancels this grip cannot end the hold twice.
    const Ref<Control> released = std::exchange(control, nullptr);
    // Raised first, so that a listener can still read where a stick was pulled to.
    released->onRelease();
    released->held = false;
    Guard("a release", [&] { released->OnRelease(pointer); });
}

}  // namespace platform::ui
