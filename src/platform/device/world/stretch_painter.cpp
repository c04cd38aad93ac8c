/*
 * Draws six vertices with no vertex buffer behind them, so the shader has to place them itself;
 * depth, culling and blending stay off afterwards.
 */
#include "platform/device/world/stretch_painter.h"

#include <GLES3/gl3.h>

namespace platform::device {

void StretchPainter::Paint(unsigned picture) const {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    stretch.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    stretch.Set("picture", 0);
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
}

}  // namespace platform::device
