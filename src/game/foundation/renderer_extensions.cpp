#include "game/foundation/renderer_extensions.h"

#include "platform/ui/canvas.h"
#include "platform/ui/placement.h"

namespace game::foundation {
namespace {

// `toViewport` takes a point of the widget's canvas.
int CountCorners(Object& widget, const auto& toViewport) {
    const Placed placed = Locate(widget);
    int visible = 0;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        const Vec3 seen = toViewport(placed.toCanvas(corner * placed.size / 2.f));
        visible += seen.z >= 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    }
    return visible;
}

}  // namespace

int RendererExtensions::CountCornersVisibleOnScreen(Object& widget) {
    return CountCorners(widget, [](Vec2 point) { return Vec3(point / Canvas::ScreenSize(), 0); });
}

int RendererExtensions::CountCornersVisibleFrom(Object& widget, const Camera& camera) {
    const Object& canvas = widget.GetComponentInParent<Canvas>()->Self();
    return CountCorners(widget, [&](Vec2 point) {
        return camera.WorldToViewport(canvas.ToWorld(Vec3(point / Canvas::kUnitsPerWorldUnit, 0)));
    });
}

}  // namespace game::foundation
