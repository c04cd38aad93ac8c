// Where a widget lies in its parent. An object without a Rect fills its parent.
#pragma once

#include "platform/ui/widget.h"

namespace platform::ui {

// A point or a span of the parent, as fractions from its bottom left. See docs/ui.md for the names.
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
    bool screen = false;  // the whole window, whatever the parent
};
void ReadJson(const JsonCursor& json, Anchor& anchor);

// Distances inward from each side. In a prefab: one number, [x, y] or [left, top, right, bottom].
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    // How far the middle of what is left lies from the middle of the whole.
    Vec2 Shift() const { return Vec2(left - right, bottom - top) / 2.f; }
};
void ReadJson(const JsonCursor& json, Edges& edges);

// The sides that take the size of the object's text or layout.
BOOST_DEFINE_ENUM_CLASS(Fit, None, Width, Height, Both)

// The object's own position, rotation and scale apply on top, so tweens and clips move widgets from where they rest.
class Rect : public Widget {
public:
    Anchor anchor;
    Vec2 at{0};    // the anchored position: how far its matching side or corner lies from the anchor
    Vec2 size{0};  // along a stretched side, what is added to the span; with `fit`, the least size
    Edges margin;
    Vec2 pivot{0.5f};  // what it turns and scales about
    Fit fit = Fit::None;
    float grow = 0;      // its share of the room left over in a Row or Column
    bool loose = false;  // the parent's layout leaves it alone

private:
    void Join(Widgets& widgets) override { widgets.rect = this; }
};
BOOST_DESCRIBE_STRUCT(Rect, (), (anchor, at, size, margin, pivot, fit, grow, loose))

// These lay out what they need on the spot. Points are canvas units from the window's bottom left.
Vec2 SizeOf(Object& widget);
Vec2 ScreenCenter(Object& widget);
// Moves it by its local position.
void SetScreenCenter(Object& widget, Vec2 point);

}  // namespace platform::ui
