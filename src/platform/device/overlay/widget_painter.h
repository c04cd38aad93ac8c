// Draws laid-out widgets.
#pragma once

#include <map>

#include "platform/device/overlay/box_painter.h"
#include "platform/device/overlay/fonts.h"
#include "platform/device/overlay/pictures.h"

namespace platform::device {

// While it lives, the device's texts are measured with its fonts.
class WidgetPainter {
public:
    WidgetPainter();
    ~WidgetPainter();

    // Draws from the widget `first` on. `pixelsPerUnit` decides how finely things are rasterised.
    void Paint(const ui::Placements& placements, const Mat4& canvasToClip, float pixelsPerUnit, std::size_t first = 0);
    // Whether its masks leave nothing of it.
    bool IsMaskedAway(const ui::Placements& placements, const ui::Placed& placed);
    Tone ToneOf(const ui::Box& box);

    // This frame's textures for the 3D views.
    std::map<const ui::SceneView*, unsigned> views;

private:
    void ApplyMask(const ui::Placements& placements, int mask);
    void PaintWidget(const ui::Placed& placed);
    void PaintFilled(float fill, ui::FillWay way, const Area& area, const std::function<void()>& paint);
    void PaintBox(const ui::Box& box, const Area& area);
    void PaintImage(const ui::Image& image, const Area& area);
    void PaintSliced(const ui::Image& image, const Pictures::Picture& picture, const Area& area);
    const Sprite& SpriteOf(const Pictures::Picture& picture, Vec2 shownSize);
    void PaintText(const ui::Text& text, Vec2 size);
    void PaintGlyph(const Fonts::Character& character, Vec2 origin, float size, float outline, Color color);

    Brush brush;
    BoxSprites boxSprites;
    Fonts fonts;
    Pictures pictures;
    std::map<std::string, Tone> tones;
    float fineness = 1;      // pixels to a unit of the widget being drawn
    float canvasPixels = 0;  // pixels to a unit of the canvas, where they line up with its units
};

}  // namespace platform::device
