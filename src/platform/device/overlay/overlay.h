// Draws the device's canvases: those in the world, the labels over it, and the screens over everything.
#pragma once

#include "platform/device/overlay/widget_painter.h"
#include "platform/device/peripheral.h"

namespace platform::device {

class Overlay : public Peripheral {
public:
    bool PrepareOverlay(WorldRenderer& world, Pixels window) override;
    void DrawInWorld(const WorldView& view) override;
    void DrawOverlay(Pixels window) override;

private:
    bool HidesAllBelow(const ui::Placed& placed);
    void CoverWorld(WorldRenderer& world, const ui::Placed& placed);
    void DrawViews(WorldRenderer& world, std::size_t first);
    void DrawLabels(const Mat4& screenToClip);

    WidgetPainter painter;
    ui::Placements screen;
    std::optional<std::size_t> backdrop;  // the topmost widget that hides all below it
};

}  // namespace platform::device
