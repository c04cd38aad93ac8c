// Whether a widget lies within the window, judged by its four corners.
#pragma once

#include "game/prelude.h"
#include "platform/engine/visuals/camera.h"

namespace game::foundation {

struct RendererExtensions {
    // For a widget of a screen canvas.
    static int CountCornersVisibleOnScreen(Object& widget);
    static bool IsFullyVisibleOnScreen(Object& widget) { return CountCornersVisibleOnScreen(widget) == 4; }
    static bool IsVisibleOnScreen(Object& widget) { return CountCornersVisibleOnScreen(widget) > 0; }

    // For a widget of a canvas in the world.
    static int CountCornersVisibleFrom(Object& widget, const Camera& camera);
    static bool IsFullyVisibleFrom(Object& widget, const Camera& camera) {
        return CountCornersVisibleFrom(widget, camera) == 4;
    }
    static bool IsVisibleFrom(Object& widget, const Camera& camera) {
        return CountCornersVisibleFrom(widget, camera) > 0;
    }
};

}  // namespace game::foundation
