// Draws a camera's picture through its ImageEffect, over the whole of the bound target.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/device/gl.h"
#include "platform/engine/visuals/image_effect.h"

namespace platform::device {

class EffectPainter {
public:
    // The picture is filtered where its size differs from the target's. A shader that does not build is logged once
    // and the picture is laid on as it is. It changes the program, the bound textures and the vertex array.
    void Paint(const ImageEffect& effect, const Camera& camera, float aspect, unsigned picture, unsigned depth);

private:
    const gl::Program* ProgramFor(const std::string& shader);

    // None for a shader that failed to build.
    std::map<std::string, std::optional<gl::Program>, std::less<>> programs;
    gl::Program plain{"stretch"};
    gl::VertexArray noVertices;
};

}  // namespace platform::device
