/*
 * Sizes widgets from the canvas or screen at run time: the safe area is followed in each update,
 * the other two are set at start or on enabling.
 */
#include "game/core/decor/fitting.h"

#include "platform/engine/visuals/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace game::core {
namespace {

Vec2 CanvasSize(const Component& widget) {
    return SizeOf(widget.GetComponentInParent<Canvas>()->Self());
}

}  // namespace

void SafeAreaAdapter::OnUpdate() {
    const Edges& unsafe = Canvas::UnsafeEdges();
    Self().Require<Rect>().anchor = {.min = Vec2(unsafe.left, unsafe.bottom) / Canvas::ScreenSize(),
                                     .max = 1.f - Vec2(unsafe.right, unsafe.top) / Canvas::ScreenSize()};
}

void SpanToFill::OnStart() {
    Self().Require<Rect>().size = CanvasSize(*this);
}

void CustomCanvasGridLayoutCenterScaler::OnCreate() {
    // Kept once, so that each enabling narrows from the authored width and not from an already
    // narrowed one.
    authoredWidth = Self().Require<Grid>().cell.x;
}

void CustomCanvasGridLayoutCenterScaler::OnEnable() {
    constexpr float kColumns = 3;
    const float missing = std::max(Screen::kDesignSize.x - CanvasSize(*this).x, 0.f);
    // The shortfall is shared by the columns: a canvas 90 units too narrow takes 30 from each
    // cell.
    Self().Require<Grid>().cell.x = authoredWidth - missing / kColumns;
}

}  // namespace game::core
