/*
 * Each canvas is laid out from its root downward into a flat list in which a parent comes before
 * its children. `Settle` finds a child's resting rectangle, `Arrange` does so for all children of
 * an object, `Pose` adds the object's own transform, and `Below` combines the result with what is
 * inherited from the parent. `Locate` runs the same steps for one object by climbing to its root.
 * The hit tests read the list from the end, where the topmost lies, and follow its `parent` and
 * `mask` indices upward.
 */
#include "platform/ui/placement.h"

#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace platform::ui {
namespace {

// A child's rectangle at rest, about the middle of its parent.
struct Slot {
    Object* object;
    Widgets widgets;
    Vec2 center{0};
    Vec2 size{0};
};

// Where a child rests in its parent, as the fields of a Rect.
struct Seat {
    Anchor anchor{Vec2(0), Vec2(1)};
    Vec2 at{0};
    Vec2 size{0};
    Edges margin;
    Fit fit = Fit::None;
};

Seat SeatOf(const Rect& rect) {
    return {rect.anchor, rect.at, rect.size, rect.margin, rect.fit};
}

// Without a Rect, a child of a column is as wide as the column, and all else is as large as its content.
Seat SeatIn(const Layout& layout, const Rect* rect) {
    if (rect) return SeatOf(*rect);
    if (dynamic_cast<const Column*>(&layout)) return {.anchor = {{0, 0.5f}, {1, 0.5f}}, .fit = Fit::Height};
    return {.anchor = {}, .fit = Fit::Both};
}

// Declared early because the calls form a circle: `Arrange` settles a child, whose content size
// may need its own children arranged.
std::vector<Slot> Arrange(const Object& parent, const Layout* layout, Vec2 size, Vec2* extent = nullptr);

Vec2 ContentSize(const Slot& slot, bool anyWidth) {
    Vec2 extent{0};
    if (slot.widgets.layout) {
        // The slots are thrown away here, as just the extent is wanted.
        Arrange(*slot.object, slot.widgets.layout, slot.size, &extent);
    } else if (slot.widgets.text) {
        extent = slot.widgets.text->Measure(anyWidth ? 0 : slot.size.x);
    }
    return extent;
}

void Settle(Slot& slot, const Seat& seat, Vec2 room) {
    if (seat.anchor.screen) room = Canvas::ScreenSize();
    const Vec2 reach = seat.anchor.max - seat.anchor.min;
    const Vec2 span = reach * room - seat.margin.Total();
    // On an axis where the anchor is a point, the size comes from the seat alone. Where it
    // stretches, the seat's size is added to the span: a room of 400 less margins of 20, plus a
    // size of 0, gives 380.
    for (int axis : {0, 1}) slot.size[axis] = std::max(0.f, seat.size[axis] + (reach[axis] > 0 ? span[axis] : 0));

    if (seat.fit != Fit::None) {
        // Content can enlarge the slot but not shrink it. With `Fit::Height` the width is already
        // settled, so text is measured at that width.
        const Vec2 content = glm::max(slot.size, ContentSize(slot, seat.fit != Fit::Height));
        if (seat.fit != Fit::Height) slot.size.x = content.x;
        if (seat.fit != Fit::Width) slot.size.y = content.y;
    }

    // At a side of the parent it lies inside, touching that side; anywhere else it is centred on the anchor.
    const Vec2 middle = (seat.anchor.min + seat.anchor.max) / 2.f;
    // A middle of 0 gives -1, 1 gives 1, and all between gives 0.
    const Vec2 side = glm::trunc(middle * 2.f - 1.f);
    // For a width of 100 at the left of a room of 400, without margin, this is -200 + 50 = -150,
    // so the left edge lands on the parent's at -200.
    slot.center = (middle - 0.5f) * room + seat.margin.Shift() + side * (span - slot.size) / 2.f + seat.at;
}

Slot SettleAlone(Object& object, const Widgets& widgets, Vec2 room) {
    Slot slot{&object, widgets};
    // Without a Rect the default seat fills the room.
    Settle(slot, widgets.rect ? SeatOf(*widgets.rect) : Seat{}, room);
    return slot;
}

std::vector<Slot> Arrange(const Object& parent, const Layout* layout, Vec2 size, Vec2* extent) {
    std::vector<Slot> slots;
    std::vector<Layout::Cell> cells;
    // Loose children get a slot but no cell, so the two lists can differ in length and this links
    // them.
    std::vector<std::size_t> slotOfCell;
    const Vec2 room = layout ? size - layout->padding.Total() : size;
    slots.reserve(parent.ChildCount());
    for (Object& child : parent.Children()) {
        if (!child.IsActiveSelf() || child.IsDoomed()) continue;
        const Widgets widgets = Widgets::Of(child);
        // A nested canvas is laid out as a root of its own, not as part of this parent.
        if (widgets.canvas) continue;
        if (!layout || (widgets.rect && widgets.rect->loose)) {
            // A loose child is placed in the full size, padding included.
            slots.push_back(SettleAlone(child, widgets, size));
            continue;
        }
        slotOfCell.push_back(slots.size());
        // The layout uses just the size found here; the centre is overwritten once the cells are
        // arranged.
        Settle(slots.emplace_back(&child, widgets), SeatIn(*layout, widgets.rect), room);
        cells.push_back({slots.back().size, widgets.rect ? widgets.rect->grow : 0});
    }
    if (!layout) return slots;

    // The padding is added back so that a parent fitting its content leaves room for it.
    const Vec2 taken = layout->Arrange(cells, room) + layout->padding.Total();
    if (extent) *extent = taken;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Slot& slot = slots[slotOfCell[i]];
        slot.size = cells[i].size;
        slot.center = cells[i].center + layout->padding.Shift();
    }
    return slots;
}

// A turn about x or y flattens the rectangle, as when a card flips.
Affine Pose(const Slot& slot) {
    const Object& object = *slot.object;
    const float dip = slot.widgets.control ? slot.widgets.control->Dip() : 0;
    const Vec2 scale = Vec2(object.LocalScale()) * (1 - dip);
    const glm::mat2 linear = glm::mat2(glm::mat3_cast(object.LocalRotation())) * glm::mat2(scale.x, 0, 0, scale.y);
    const Vec2 pivot = slot.widgets.rect ? (slot.widgets.rect->pivot - 0.5f) * slot.size : Vec2(0);
    // The pivot stays where it was under the turn and scale. For a width of 100 with the pivot at
    // the left edge, -50, a scale of 0.5 gives an offset of -50 + 25 = -25, and the left edge is
    // still at -50.
    return {linear, slot.center + Vec2(object.LocalPosition()) + pivot - linear * pivot};
}

Affine ScreenMiddle() {
    return {.offset = Canvas::ScreenSize() / 2.f};
}

Placed Below(const Placed& parent, const Slot& slot, const Affine& pose) {
    // Starting from a copy passes on alpha, flags and the `parent` and `mask` indices that
    // `PlaceTree` has set.
    Placed placed = parent;
    placed.object = slot.object;
    placed.widgets = slot.widgets;
    placed.size = slot.size;
    placed.toCanvas = (slot.widgets.rect && slot.widgets.rect->anchor.screen ? ScreenMiddle() : parent.toCanvas) * pose;
    if (const Group* group = slot.widgets.group) {
        // Alphas multiply, so 0.5 inside 0.5 shows at 0.25, while a flag once switched off stays
        // off for everything below.
        placed.alpha *= Clamp01(group->alpha);
        placed.interactable &= group->interactable;
        placed.blocks &= group->blocks;
    }
    const Control* control = slot.widgets.control;
    // The flag is inherited, so a label on a locked button is greyed with it.
    placed.greyed |= control && !control->interactable && dynamic_cast<const Button*>(control);
    return placed;
}

// An object on no canvas is taken for a screen of its own.
Placed PlaceRoot(Object& object, const Widgets& widgets) {
    const Canvas* canvas = widgets.canvas;
    if (canvas && canvas->space != CanvasSpace::Screen) {
        // With a room of zero, the size has to come from the Rect or the content. The object's own
        // position, turn and scale are left out of the pose.
        const Slot slot = SettleAlone(object, widgets, Vec2(0));
        return Below({}, slot, {.offset = slot.center});
    }
    Vec2 room = Canvas::ScreenSize();
    if (canvas) room.x = std::min(room.x, canvas->maxWidth);
    const Slot slot = SettleAlone(object, widgets, room);
    return Below({.toCanvas = ScreenMiddle()}, slot, Pose(slot));
}

void PlaceTree(const Placed& placed, Placements& placements) {
    // Returning before the push drops the whole subtree, so nothing faded out can be hit either.
    if (placed.alpha <= 0) return;
    placements.push_back(placed);
    if (placed.object->ChildCount() == 0) return;

    Placed parent = placed;
    parent.parent = static_cast<int>(placements.size()) - 1;
    // The mask applies to the children and not to the object that carries it.
    if (placed.widgets.mask) parent.mask = parent.parent;
    for (const Slot& slot : Arrange(*placed.object, placed.widgets.layout, placed.size)) {
        PlaceTree(Below(parent, slot, Pose(slot)), placements);
    }
}

}  // namespace

Widgets Widgets::Of(const Object& object) {
    Widgets widgets;
    for (Component& component : object.Components()) {
        Widget* widget = component.IsEnabled() ? dynamic_cast<Widget*>(&component) : nullptr;
        if (widget) widget->Join(widgets);
    }
    return widgets;
}

bool Placed::Contains(Vec2 point) const {
    // Undoing the transform makes the rectangle upright and centred on zero, so turned ones need
    // no special case. Its edges count as inside.
    return glm::all(glm::lessThanEqual(glm::abs(toCanvas.Undo(point)), size / 2.f));
}

void Place(Canvas& canvas, Placements& placements) {
    PlaceTree(PlaceRoot(canvas.Self(), Widgets::Of(canvas.Self())), placements);
}

Placements PlaceScreen() {
    Placements placements;
    for (Canvas* canvas : Canvas::Running()) {
        if (canvas->space == CanvasSpace::Screen) Place(*canvas, placements);
    }
    return placements;
}

Object* PlacedParent(Object& object) {
    if (const Ref<Object> parent = object.Parent()) return parent.Get();
    // A scene whose root is a canvas holds its top objects on it.
    Object& scene = object.SceneRoot();
    return &scene != &object && Widgets::Of(scene).canvas ? &scene : nullptr;
}

Placed Locate(Object& object) {
    const Widgets widgets = Widgets::Of(object);
    Object* const above = widgets.canvas ? nullptr : PlacedParent(object);
    if (!above) return PlaceRoot(object, widgets);

    const Placed parent = Locate(*above);
    // In a layout the place depends on the siblings, so all are arranged. An inactive child is not
    // among them and is settled alone below.
    if (parent.widgets.layout) {
        for (const Slot& slot : Arrange(*parent.object, parent.widgets.layout, parent.size)) {
            if (slot.object == &object) return Below(parent, slot, Pose(slot));
        }
    }
    const Slot slot = SettleAlone(object, widgets, parent.size);
    return Below(parent, slot, Pose(slot));
}

bool IsUnmasked(const Placements& placements, int index, Vec2 point) {
    const int mask = placements[index].mask;
    // Every mask up the chain must contain the point. A mask's index is lower than that of what it
    // masks, so the recursion ends.
    return mask == Placed::kNone || (placements[mask].Contains(point) && IsUnmasked(placements, mask, point));
}

int HitTest(const Placements& placements, Vec2 point) {
    for (int index = static_cast<int>(placements.size()) - 1; index >= 0; --index) {
        const Placed& placed = placements[index];
        // A control stops touches by itself, a box when it is set to block; a group can switch off
        // both through `placed.blocks`.
        const bool solid = placed.widgets.control || (placed.widgets.box && placed.widgets.box->blocks);
        if (solid && placed.blocks && placed.Contains(point) && IsUnmasked(placements, index, point)) return index;
    }
    return Placed::kNone;
}

int ControlAbove(const Placements& placements, int index) {
    while (index != Placed::kNone && !placements[index].widgets.control) index = placements[index].parent;
    return index;
}

Control* ControlAt(const Placements& placements, Vec2 point) {
    // When nothing is hit, `kNone` passes through `ControlAbove` unchanged and the loop does not
    // run.
    const int nearest = ControlAbove(placements, HitTest(placements, point));
    for (int index = nearest; index != Placed::kNone; index = ControlAbove(placements, placements[index].parent)) {
        Control* control = placements[index].widgets.control;
        // A list can be dragged by a locked button in it.
        const bool mayTake = index == nearest || dynamic_cast<ScrollView*>(control);
        // Both flags must hold: the control's own and the one gathered from the groups above it.
        // If a locked button lies in a card inside a list, the card is passed over and the list
        // gets the touch.
        if (mayTake && control->interactable && placements[index].interactable) return control;
    }
    return nullptr;
}

}  // namespace platform::ui
