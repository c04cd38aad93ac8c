/*
 * Scrolls by moving the content's local y between 0 and Range. Drags, jumps and coasting all go
 * through MoveTo, which holds that range. While held, the late update measures speed from the
 * change in offset; after release it carries the content on at that speed until friction stops it.
 */
#include "platform/ui/scroll_view.h"

#include "platform/engine/time.h"
#include "platform/ui/rect.h"

namespace platform::ui {

float ScrollView::Offset() const {
    return Along(Vec2(content->LocalPosition()));
}

float ScrollView::Range() const {
    return std::max(0.f, SizeOf(*content).y - SizeOf(Self()).y);
}

float ScrollView::Progress() const {
    const float range = Range();
    return range > 0 ? Clamp01(Offset() / range) : 0;
}

void ScrollView::SetOffset(float offset) {
    velocity = 0;
    MoveTo(offset);
}

void ScrollView::Reveal(Object& item) {
    // An item 300 units below the middle adds 300 to the offset; MoveTo cuts this short near
    // either end.
    SetOffset(Offset() + Along(ScreenCenter(Self()) - ScreenCenter(item)));
}

void ScrollView::MoveTo(float offset) {
    offset = std::clamp(offset, 0.f, Range());
    if (offset == Offset()) return;
    content->SetLocalPosition({0, offset, 0});
}

void ScrollView::OnPress(const Pointer& pointer) {
    lastOffset = Offset();
    // OnDrag subtracts this, so the content keeps its place under the finger.
    grabbedAt = Along(pointer.local) - lastOffset;
    velocity = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    MoveTo(Along(pointer.local) - grabbedAt);
}

void ScrollView::OnLateUpdate() {
    constexpr float kFriction = 4;
    constexpr float kRestingSpeed = 20;
    const float delta = Time::UnscaledDelta();
    if (!content || delta <= 0) return;

    if (IsHeld()) {
        // Averaging with the last speed evens out jerky frames.
        velocity = Lerp(velocity, (Offset() - lastOffset) / delta, 0.5f);
        lastOffset = Offset();
        return;
    }
    velocity = std::abs(velocity) > kRestingSpeed ? velocity * std::exp(-kFriction * delta) : 0;
    // Also at rest, because the content may have shrunk under it.
    if (velocity != 0 || Offset() != 0) MoveTo(Offset() + velocity * delta);
}

}  // namespace platform::ui
