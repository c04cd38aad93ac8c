/*
 * Lays out the screen canvases, then paints canvases in the world, labels and screens through one
 * WidgetPainter. PrepareOverlay has to come before DrawOverlay, since it fills `screen`,
 * `backdrop` and the painter's view textures, which DrawOverlay reads. DrawInWorld needs none of
 * these and lays out its canvases afresh for the view it is given. When a backdrop is found, the
 * widgets before it and the labels are skipped.
 */
#include "platform/device/overlay/overlay.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/device/world_renderer.h"
#include "platform/engine/visuals/visual.h"
#include "platform/ui/label_layout.h"

namespace platform::device {
namespace {

using ui::Canvas;
using ui::CanvasSpace;

// The canvases off the screen that a camera sees, the farthest first.
std::vector<Canvas*> SeenBy(const Camera& camera, const Stage* stage) {
    const Vec3 eye = camera.Position();
    const Vec3 forward = camera.Self().Forward();
    const auto depth = [&](const Canvas* canvas) { return glm::dot(canvas->Position() - eye, forward); };
    std::vector<Canvas*> canvases = Canvas::Running();
    // A canvas is judged by its origin alone: it goes when that is nearer than the near plane,
    // even if part of it reaches farther. A null stage keeps the canvases that stand in no stage.
    std::erase_if(canvases, [&](const Canvas* canvas) {
        return canvas->space == CanvasSpace::Screen || !(camera.cullingMask >> canvas->Self().layer & 1) ||
               depth(canvas) < camera.nearClip || canvas->GetComponentInParent<Stage>().Get() != stage;
    });
    // The canvas's order outranks distance. With equal orders, one at depth 10 comes before one at
    // depth 5, and ties keep the order of Canvas::Running.
    std::ranges::stable_sort(canvases, {},
                             [&](const Canvas* canvas) { return std::pair(canvas->order, -depth(canvas)); });
    return canvases;
}

// A canvas that is not in World space takes the camera's rotation in place of its own, so it faces
// the viewer, but keeps its position and scale. The last scaling is applied to points first and
// turns canvas units into world units.
Mat4 CanvasToWorld(const Canvas& canvas, const Camera& camera) {
    const Object& object = canvas.Self();
    const Mat4 pose = canvas.space == CanvasSpace::World
                          ? object.WorldMatrix()
                          : glm::translate(Mat4(1), object.Position()) * glm::mat4_cast(camera.Self().Rotation()) *
                                glm::scale(Mat4(1), object.Scale());
    return glm::scale(pose, Vec3(1 / Canvas::kUnitsPerWorldUnit));
}

// Between labels that would have met, in canvas units.
constexpr float kLabelGap = 4;

// All four corners are taken because a widget may be turned. An empty label would leave the
// minimum above the maximum, so the caller skips those.
ui::LabelBounds BoundsOf(std::span<const ui::Placed> label) {
    ui::LabelBounds bounds{.min = Vec2(std::numeric_limits<float>::max()),
                           .max = Vec2(std::numeric_limits<float>::lowest())};
    for (const ui::Placed& placed : label) {
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            const Vec2 point = placed.toCanvas(corner * placed.size / 2.f);
            bounds.min = glm::min(bounds.min, point);
            bounds.max = glm::max(bounds.max, point);
        }
    }
    return bounds;
}

// At the canvas's origin, along whichever of its axes is shortened less.
float PixelsPerUnit(const Mat4& canvasToClip, Pixels view) {
    // Clip space is 2 wide, hence the half: an axis of length 0.002 in a view 1000 pixels wide
    // gives 1 pixel per unit, before the division by w.
    const auto along = [&](int axis) { return glm::length(Vec2(canvasToClip[axis]) * Vec2(view) / 2.f); };
    return std::max(along(0), along(1)) / canvasToClip[3].w;
}

}  // namespace

bool Overlay::PrepareOverlay(WorldRenderer& world, Pixels /*window*/) {
    screen = ui::PlaceScreen();
    backdrop.reset();
    // Widgets are painted in index order, so the last match is the topmost and overwrites earlier
    // ones.
    for (std::size_t index = 0; index < screen.size(); ++index) {
        if (HidesAllBelow(screen[index])) backdrop = index;
    }
    DrawViews(world, backdrop.value_or(0));
    if (!backdrop) {
        for (const ui::Placed& placed : screen) CoverWorld(world, placed);
    }
    return backdrop.has_value();
}

void Overlay::DrawInWorld(const WorldView& view) {
    for (Canvas* canvas : SeenBy(view.camera, view.stage)) {
        // Only the main view has a layer for labels; in a panel they stand in the scene.
        if (canvas->space == CanvasSpace::Label && !view.stage) continue;
        ui::Placements placements;
        ui::Place(*canvas, placements);
        const Mat4 toClip = view.viewProjection * CanvasToWorld(*canvas, view.camera);
        painter.Paint(placements, toClip, PixelsPerUnit(toClip, view.size));
    }
}

void Overlay::DrawOverlay(Pixels /*window*/) {
    const Vec2 size = Canvas::ScreenSize();
    const Mat4 toClip = glm::ortho(0.f, size.x, 0.f, size.y);
    if (!backdrop) DrawLabels(toClip);
    // The whole list is passed along with a starting index, not a shortened list, because each
    // placement's mask is an index into it.
    painter.Paint(screen, toClip, Canvas::PixelsPerUnit(), backdrop.value_or(0));
}

bool Overlay::HidesAllBelow(const ui::Placed& placed) {
    const ui::Box* box = placed.widgets.box;
    // Each of these would let something below show through, at the corners, the edges or the
    // unfilled part.
    if (!box || box->radius > 0 || box->blur > 0 || box->hollow || box->fill < 1) return false;
    if (placed.alpha < 1 || placed.mask != ui::Placed::kNone) return false;
    // The test points lie half a unit inside the screen, which leaves room for small errors in the
    // layout. The box is convex, so one that holds all four holds everything between them, even
    // when it is turned.
    const Vec2 far = Canvas::ScreenSize() - 0.5f;
    const Vec2 corners[] = {{0.5f, 0.5f}, {far.x, 0.5f}, {0.5f, far.y}, far};
    const Tone tone = painter.ToneOf(*box);
    return tone.top.a >= 1 && tone.bottom.a >= 1 &&
           std::ranges::all_of(corners, [&](Vec2 corner) { return placed.Contains(corner); });
}

// Without a GPU, the world under the answer buttons costs as much as the world in sight. Only the face of an opaque
// box that stands upright counts, less its round corners: the two bands that cross there.
void Overlay::CoverWorld(WorldRenderer& world, const ui::Placed& placed) {
    const ui::Box* box = placed.widgets.box;
    if (!box || box->hollow || box->blur > 0 || box->fill < 1) return;
    if (placed.alpha < 1 || placed.mask != ui::Placed::kNone) return;
    const glm::mat2& linear = placed.toCanvas.linear;
    // The bands become upright rectangles of window pixels, which a turned or skewed box cannot be
    // described by.
    if (linear[0][1] != 0 || linear[1][0] != 0) return;
    const Tone tone = painter.ToneOf(*box);
    if (tone.top.a < 1 || tone.bottom.a < 1 || (box->lip > 0 && tone.lip.a < 1)) return;

    const Vec2 half = placed.size / 2.f;
    const float border = box->border;
    // The radius is held to half the shorter side, and the inset is never less than the border. A
    // 200 by 100 box with radius 20 and border 4 gives bands of 160 by 92 and 192 by 60.
    const float corner = std::max(border, std::min(box->radius, std::min(half.x, half.y)));
    const Vec2 toPixels = glm::abs(Vec2(linear[0][0], linear[1][1])) * Canvas::PixelsPerUnit();
    const Vec2 centre = placed.toCanvas.offset * Canvas::PixelsPerUnit();
    for (const Vec2 inset : {Vec2(corner, border), Vec2(border, corner)}) {
        const Vec2 reach = (half - inset) * toPixels;
        if (!(reach.x > 0 && reach.y > 0)) continue;
        // Rounded inwards, so that only pixels wholly under the box count: a band from 10.3 to
        // 20.7 covers 11 to 20.
        const Pixels from = glm::ceil(centre - reach), to = glm::floor(centre + reach);
        if (to.x > from.x && to.y > from.y) world.CoverWindow(from, to);
    }
}

void Overlay::DrawViews(WorldRenderer& world, std::size_t first) {
    // Rebuilt each time, and a view left out here is not painted, because the painter looks its
    // texture up in this map.
    painter.views.clear();
    for (const ui::Placed& placed : screen | std::views::drop(first)) {
        const ui::SceneView* view = placed.widgets.view;
        // The full `screen` is passed since masks are indices into it, even when the loop starts
        // later.
        if (!view || !view->camera || !view->camera->IsRunning() || painter.IsMaskedAway(screen, placed)) continue;
        const Pixels size = glm::round(placed.size * Canvas::PixelsPerUnit());
        if (size.x > 0 && size.y > 0) painter.views[view] = world.DrawToTexture(*view->camera, size);
    }
}

void Overlay::DrawLabels(const Mat4& screenToClip) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    ui::Placements placements;
    std::vector<std::size_t> firsts;
    std::vector<ui::LabelBounds> bounds;
    for (Canvas* canvas : SeenBy(*camera, nullptr)) {
        if (canvas->space != CanvasSpace::Label) continue;
        const std::size_t first = placements.size();
        ui::Place(*canvas, placements);
        // Skipping an empty canvas keeps `firsts` and `bounds` in step, one entry in each per
        // label.
        if (placements.size() == first) continue;
        // Moves the label's origin to where its canvas appears on the screen and scales it by the
        // canvas's own height scale, so its size does not shrink with distance.
        const ui::Affine pin{glm::mat2(canvas->Self().LocalScale().y),
                             Vec2(camera->WorldToViewport(canvas->Position())) * Canvas::ScreenSize()};
        for (ui::Placed& placed : placements | std::views::drop(first)) placed.toCanvas = pin * placed.toCanvas;
        firsts.push_back(first);
        bounds.push_back(BoundsOf(std::span(placements).subspan(first)));
    }
    // They are drawn from the farthest, and the nearest keep their places.
    std::ranges::reverse(bounds);
    // The bounds must already be pinned to the screen here, as the gaps are measured between
    // labels there.
    const std::vector<float> lifts = ui::LiftLabelsApart(bounds, kLabelGap);
    for (std::size_t label = 0; label < firsts.size(); ++label) {
        // With `firsts` of 0 and 3 and five placements, the first label owns 0 to 2 and the second
        // 3 to 4.
        const std::size_t end = label + 1 < firsts.size() ? firsts[label + 1] : placements.size();
        for (std::size_t index = firsts[label]; index < end; ++index) {
            // The lifts follow the reversed bounds, so they are read from the back: of three
            // labels, label 0 takes lifts[2]. A whole label moves by one amount and keeps its
            // shape.
            placements[index].toCanvas.offset.y += lifts[lifts.size() - 1 - label];
        }
    }
    painter.Paint(placements, screenToClip, Canvas::PixelsPerUnit());
}

}  // namespace platform::device
