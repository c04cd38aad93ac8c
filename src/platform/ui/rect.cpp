/*
 * Reads anchors and edges from JSON and tells where a widget lies, laying it out on demand through
 * Locate. Both readers take their shorthand through ReadFour. SetScreenCenter goes the other way:
 * it turns canvas points back into the parent's space and shifts the local position, so the Rect's
 * own fields stay as they were.
 */
#include "platform/ui/rect.h"

#include "platform/engine/json_mapping.h"
#include "platform/ui/placement.h"

namespace platform::ui {
namespace {

constexpr float kMid = 0.5f;
constexpr std::pair<std::string_view, Anchor> kAnchors[] = {
    {"center", {}},
    {"top", {{kMid, 1}, {kMid, 1}}},
    {"bottom", {{kMid, 0}, {kMid, 0}}},
    {"left", {{0, kMid}, {0, kMid}}},
    {"right", {{1, kMid}, {1, kMid}}},
    {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},
    {"fill-x", {{0, kMid}, {1, kMid}}},
    {"fill-y", {{kMid, 0}, {kMid, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},
    {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},
    {"fill-right", {{1, 0}, {1, 1}}},
    {"screen", {{0, 0}, {1, 1}, true}},
};

// Four numbers, of which two stand for both pairs and one for all.
Vec4 ReadFour(const JsonCursor& json) {
    // [10, 20] becomes 10, 20, 10, 20: for edges, 10 at left and right and 20 at top and bottom;
    // for an anchor, a single point.
    if (!json.Value().IsArray() || json.Items().size() != 2) return json.As<Vec4>();
    const Vec2 pair = json.As<Vec2>();
    return {pair, pair};
}

}  // namespace

void ReadJson(const JsonCursor& json, Anchor& anchor) {
    if (!json.Value().IsString()) {
        const Vec4 corners = ReadFour(json);
        anchor = {{corners.x, corners.y}, {corners.z, corners.w}};
        return;
    }
    const auto named = std::ranges::find(kAnchors, json.Text(), [](const auto& entry) { return entry.first; });
    if (named == std::end(kAnchors)) json.Fail("\"" + json.Text() + "\" is no anchor");
    anchor = named->second;
}

void ReadJson(const JsonCursor& json, Edges& edges) {
    const Vec4 sides = ReadFour(json);
    edges = {sides.x, sides.y, sides.z, sides.w};
}

Vec2 SizeOf(Object& widget) {
    return Locate(widget).size;
}

Vec2 ScreenCenter(Object& widget) {
    return Locate(widget).Center();
}

void SetScreenCenter(Object& widget, Vec2 point) {
    Object* const above = PlacedParent(widget);
    const Affine parent = above ? Locate(*above).toCanvas : Affine{};
    // A parent scaled to nothing has no inverse for Undo, so the widget stays put.
    if (glm::determinant(parent.linear) == 0) return;
    // Undoing both points cancels the parent's own offset and leaves a pure movement: under a
    // parent scaled by 2, 10 canvas units become 5.
    const Vec2 move = parent.Undo(point) - parent.Undo(ScreenCenter(widget));
    widget.SetLocalPosition(widget.LocalPosition() + Vec3(move, 0));
}

}  // namespace platform::ui
