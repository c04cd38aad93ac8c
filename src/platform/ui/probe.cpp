/*
 * A target, given as shown text or as "#" and an object path, is looked up in a fresh layout. Taps
 * become an ordinary press and lift queued on `Input`, so they pass through the same hit tests as
 * a real finger and take effect in later input phases. `TapPoint` decides where a match can be
 * reached, and `ScrollTo` brings a masked one into view when no match can be tapped. The other
 * queries read the layout without changing it.
 */
#include "platform/ui/probe.h"

#include "platform/ui/input.h"
#include "platform/ui/placement.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace platform::ui {
namespace {

// The screen with the canvases of the world under it.
Placements PlaceAll() {
    Placements placements;
    std::vector<Canvas*> canvases = Canvas::Running();
    // Later entries are drawn on top, so the screen's canvases go last. The stable partition keeps
    // the order within each group.
    std::ranges::stable_partition(canvases, [](const Canvas* canvas) { return canvas->space != CanvasSpace::Screen; });
    for (Canvas* canvas : canvases) Place(*canvas, placements);
    return placements;
}

// On one line, as a script would write it.
std::string TextOf(const Placed& placed) {
    const Text* text = placed.widgets.text;
    // Text with zero alpha counts as no text.
    std::string shown = text && text->color.a > 0 ? text->Shown() : "";
    std::ranges::replace(shown, '\n', ' ');
    return shown;
}

bool HasPath(const Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash, `npos + 1` wraps to 0 and the whole path is compared.
    if (object.name != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
        // Each ancestor is tried, so steps may skip levels: "#Shop/Buy" finds a Buy at any depth
        // under Shop. A matching name whose own ancestors do not fit does not end the search.
        if (HasPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

// The topmost first.
std::vector<int> Matches(const Placements& placements, std::string_view target) {
    std::vector<int> matches;
    // An empty target must match nothing, or it would equal every object without text.
    for (int index = static_cast<int>(placements.size()) - 1; index >= 0 && !target.empty(); --index) {
        const Placed& placed = placements[index];
        const bool named = target.starts_with('#') && HasPath(*placed.object, target.substr(1));
        if (named || TextOf(placed) == target) matches.push_back(index);
    }
    return matches;
}

// A label stands for its button. What belongs to no button is tapped where it is, if nothing else lies over it.
std::optional<Vec2> TapPoint(const Placements& placements, int index) {
    const int owner = ControlAbove(placements, index);
    const Control* control = owner == Placed::kNone ? nullptr : placements[owner].widgets.control;
    if (control && !dynamic_cast<const ScrollView*>(control)) {
        // The label's own centre is tried first; the button's centre helps when the label's is
        // masked or covered.
        for (const Vec2 point : {placements[index].Center(), placements[owner].Center()}) {
            if (ControlAt(placements, point) == control) return point;
        }
        return std::nullopt;
    }
    const Vec2 point = placements[index].Center();
    const int hit = HitTest(placements, point);
    // A hit at or before `index` is the object itself, something drawn beneath it, or `kNone`. A
    // later hit is accepted if it lies on the object's own descendant.
    const bool uncovered = hit <= index || placements[hit].object->IsBelow(*placements[index].object);
    return uncovered && IsUnmasked(placements, index, point) ? std::optional(point) : std::nullopt;
}

// Lists stay as they are when the target is in view or the list is covered.
bool ScrollTo(const Placements& placements, int index) {
    const Placed& placed = placements[index];
    const Ref<ScrollView> list = placed.object->GetComponentInParent<ScrollView>();
    if (!list || IsUnmasked(placements, index, placed.Center())) return false;
    // The middle of the list must lead to a control in that same list; otherwise something lies
    // over it and it is not scrolled.
    const Control* reached = ControlAt(placements, ScreenCenter(list->Self()));
    if (!reached || reached->GetComponentInParent<ScrollView>() != list) return false;
    list->Reveal(*placed.object);
    return true;
}

bool TapFirstReachable(const Placements& placements, std::string_view target) {
    for (const int index : Matches(placements, target)) {
        if (const std::optional<Vec2> point = TapPoint(placements, index)) {
            // Both calls just queue. `Input` spreads them over two frames, so a true result means
            // that the tap is on its way, not done.
            Input::Instance().PressFinger(0, *point);
            Input::Instance().LiftFinger(0, *point);
            return true;
        }
    }
    return false;
}

}  // namespace

Ref<Object> FindTarget(std::string_view target) {
    const Placements placements = PlaceAll();
    const std::vector<int> matches = Matches(placements, target);
    return matches.empty() ? nullptr : placements[matches.front()].object;
}

bool TapTarget(std::string_view target) {
    const Placements placements = PlaceScreen();
    if (TapFirstReachable(placements, target)) return true;
    const auto scrolls = [&](int index) { return ScrollTo(placements, index); };
    // `any_of` stops at the first list that scrolls. Scrolling makes the old placements stale, so
    // the second try lays out the screen again.
    return std::ranges::any_of(Matches(placements, target), scrolls) && TapFirstReachable(PlaceScreen(), target);
}

std::vector<std::string> VisibleTexts() {
    const Placements placements = PlaceAll();
    std::vector<std::string> texts;
    for (int index = 0; index < std::ssize(placements); ++index) {
        std::string text = TextOf(placements[index]);
        // Masks are tested at the centre alone, and a text covered by another object is still
        // listed.
        if (!text.empty() && IsUnmasked(placements, index, placements[index].Center()))
            texts.push_back(std::move(text));
    }
    return texts;
}

std::vector<std::string> TappableNames() {
    const Placements placements = PlaceScreen();
    std::vector<std::string> names;
    for (const Placed& placed : placements) {
        const Control* control = placed.widgets.control;
        // A control counts when a touch at its centre would work it, which leaves out locked,
        // masked and covered ones.
        if (control && ControlAt(placements, placed.Center()) == control) names.push_back(placed.object->name);
    }
    return names;
}

}  // namespace platform::ui
