/*
 * Turns a world point into canvas units through the main camera and centres a widget there,
 * leaving the widget where it is when there is no point.
 */
#include "game/core/hud/screen_follow.h"

#include "platform/engine/visuals/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"

namespace game::core {

std::optional<Vec2> ScreenPointOf(Vec3 worldPoint) {
    const Ref<Camera> camera = Runtime::Current().Options().headless ? nullptr : Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 seen = camera->WorldToViewport(worldPoint);
    // Behind the camera, a canvas 1000 wide gives an x of -2000.
    return (seen.z > 0 ? Vec2(seen) : Vec2(-2)) * Canvas::ScreenSize();
}

void PlaceOver(Object& widget, Vec3 worldPoint, Vec2 offset) {
    if (const auto point = ScreenPointOf(worldPoint)) SetScreenCenter(widget, *point + offset);
}

}  // namespace game::core
