// A window on content that is larger than it, moved by dragging or the wheel. It goes with a Mask.
#pragma once

#include "platform/ui/control.h"

namespace platform::ui {

class ScrollView : public Control {
public:
    Ref<Object> content;  // a child anchored at the top; it is moved by its local position

    // Canvas units from the start, and the most that can be.
    float Offset() const;
    float Range() const;
    void SetOffset(float offset);
    // 0 at the top, 1 at the bottom.
    float Progress() const;
    void SetProgress(float progress) { SetOffset(progress * Range()); }
    // Scrolls until something in the content is in the middle, or as near as can be.
    void Reveal(Object& item);

    // The part of a movement on the screen that scrolls it onward.
    float Along(Vec2 movement) const { return movement.y; }

protected:
    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDisable() override { velocity = 0; }

private:
    void OnLateUpdate() override;
    void MoveTo(float offset);

    float grabbedAt = 0;
    float lastOffset = 0;
    float velocity = 0;
};
BOOST_DESCRIBE_STRUCT(ScrollView, (Control), (content))

}  // namespace platform::ui
