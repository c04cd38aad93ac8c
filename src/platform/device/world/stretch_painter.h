// Lays a picture over the whole of the bound target.
#pragma once

#include "platform/device/gl.h"

namespace platform::device {

class StretchPainter {
public:
    // Filtered where the sizes differ. It changes the program, the bound texture and the vertex array.
    void Paint(unsigned picture) const;

private:
    gl::Program stretch{"stretch"};
    gl::VertexArray noVertices;
};

}  // namespace platform::device
