// Lays out widget trees, for drawing and for hit-testing.
#pragma once

#include <span>
#include <vector>

#include "platform/ui/canvas.h"

namespace platform::ui {

struct Affine {
    glm::mat2 linear{1};
    Vec2 offset{0};

    Vec2 operator()(Vec2 point) const { return linear * point + offset; }
    Affine operator*(const Affine& inner) const { return {linear * inner.linear, (*this)(inner.offset)}; }
    Vec2 Undo(Vec2 point) const { return glm::inverse(linear) * (point - offset); }
};

// An object as laid out. It is good until the tree next changes.
struct Placed {
    static constexpr int kNone = -1;

    Object* object = nullptr;
    Widgets widgets;
    Affine toCanvas;  // from the middle of its rectangle
    Vec2 size{0};
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    bool greyed = false;
    int parent = kNone;
    int mask = kNone;  // the nearest one above it

    Vec2 Center() const { return toCanvas.offset; }
    bool Contains(Vec2 point) const;
};

// In drawing order, without what is hidden or faded out.
using Placements = std::vector<Placed>;

// A screen canvas has its origin at the window's bottom left, any other at its object.
void Place(Canvas& canvas, Placements& placements);
// Every screen canvas.
Placements PlaceScreen();
// One object, shown or not.
Placed Locate(Object& object);
// What it is laid out in: its parent, or for a top object of a scene that is a canvas, the scene. Null for a root.
Object* PlacedParent(Object& object);

// Whether the masks above it let this point of it show.
bool IsUnmasked(const Placements& placements, int index, Vec2 point);
// The topmost that stops a touch there.
int HitTest(const Placements& placements, Vec2 point);
// The nearest with a control, from `index` upward.
int ControlAbove(const Placements& placements, int index);
// The control that a touch there works; null when there is none or it is locked.
Control* ControlAt(const Placements& placements, Vec2 point);

}  // namespace platform::ui
