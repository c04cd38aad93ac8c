/*
 * Converts between window pixels and canvas units, and lists the enabled canvases from lowest to
 * highest.
 */
#include "platform/ui/canvas.h"

#include "platform/engine/runtime.h"
#include "platform/engine/visuals/camera.h"

namespace platform::ui {
namespace {

struct EnabledCanvases {
    std::vector<Ref<Canvas>> byAge;
};

struct Notches {
    Edges edges;
};

}  // namespace

Vec2 Canvas::ScreenSize() {
    return Screen::Instance().size / PixelsPerUnit();
}

float Canvas::PixelsPerUnit() {
    // The smaller ratio wins: a window as high as the design but twice as wide gives 1, and so a
    // screen two designs wide. The floor of one pixel keeps the scale above zero for ScreenSize to
    // divide by.
    const Vec2 scale = glm::max(Screen::Instance().size, Vec2(1)) / Screen::kDesignSize;
    return std::min(scale.x, scale.y);
}

Edges& Canvas::UnsafeEdges() {
    return Service<Notches>().edges;
}

std::vector<Canvas*> Canvas::Running() {
    std::vector<Canvas*> running;
    for (const Ref<Canvas>& canvas : Service<EnabledCanvases>().byAge) {
        if (canvas) running.push_back(canvas.Get());
    }
    // Must be stable, since equals keep their age order.
    std::ranges::stable_sort(running, {}, &Canvas::order);
    return running;
}

void Canvas::OnEnable() {
    Service<EnabledCanvases>().byAge.emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase_if(Service<EnabledCanvases>().byAge, [this](const auto& canvas) { return !canvas || canvas == this; });
}

}  // namespace platform::ui
