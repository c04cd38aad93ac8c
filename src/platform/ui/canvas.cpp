#include "platform/ui/canvas.h"

#include "platform/engine/runtime.h"

namespace platform::ui {

void Canvas::OnEnable() {
    Screen::Instance().canvases.emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase_if(Screen::Instance().canvases, [this](const Ref<Canvas>& canvas) { return !canvas || canvas == this; });
}

Screen& Screen::Instance() {
    return Service<Screen>();
}

void Screen::Resize(Vec2 windowPixels) {
    if (windowPixels.x < 1 || windowPixels.y < 1) return;
    pixelsPerUnit = std::min(windowPixels.x / kReference.x, windowPixels.y / kReference.y);
    size = windowPixels / pixelsPerUnit;
}

std::vector<Canvas*> Screen::Canvases() const {
    std::vector<Canvas*> running;
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas) running.push_back(canvas.Get());
    }
    std::ranges::stable_sort(running, {}, &Canvas::order);
    return running;
}

}  // namespace platform::ui
