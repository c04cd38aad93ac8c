// Draws a Box's layers. Each is nine quads on one cached quarter disc: smooth at any size, and few triangles.
#pragma once

#include <set>

#include "platform/device/overlay/brush.h"
#include "platform/ui/graphics.h"

namespace platform::device {

// The colours of a box's face and lip.
struct Tone {
    Color top;
    Color bottom;
    Color lip;
};
BOOST_DESCRIBE_STRUCT(Tone, (), (top, bottom, lip))

void PaintBox(Brush& brush, const ui::Box& box, const Tone& tone, const Area& area, float pixelsPerUnit);

// Boxes that look the same from one frame to the next are drawn once, all their layers together, into the atlas and
// then stamped as a single quad. That spares a software renderer the layers' overdraw.
class BoxSprites {
public:
    static constexpr std::size_t kMostRemembered = 512;

    // Draws the box on a canvas that is `canvasPixels` pixels a unit, with (0, 0) on a pixel's corner. A box under a
    // clip or a turn, or one not yet seen before, is drawn layer by layer.
    void Paint(Brush& brush, const ui::Box& box, const Tone& tone, const Area& area, float pixelsPerUnit,
               float canvasPixels);

private:
    std::set<SpriteKey> seen;
};

}  // namespace platform::device
