// Draws a Box's layers. Each is nine quads on one cached quarter disc: smooth at any size, and few triangles.
#pragma once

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

}  // namespace platform::device
