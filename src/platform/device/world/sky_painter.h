// Fills what no shape covers.
#pragma once

#include "platform/device/world/view.h"

namespace platform::device {

class SkyPainter {
public:
    void Paint(const View& view) const;

private:
    gl::Program sky{"sky"};
    gl::Program sunburst{"sky", "#define SUNBURST"};
    gl::VertexArray noVertices;
};

}  // namespace platform::device
