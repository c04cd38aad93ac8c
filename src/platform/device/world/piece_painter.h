// Draws sorted pieces, with one call for each run that shares a mesh and a shader.
#pragma once

#include <map>

#include "platform/device/world/shadow_map.h"
#include "platform/device/world_renderer.h"

namespace platform::device {

class PiecePainter {
public:
    PiecePainter(Quality quality, RenderStats& stats);

    // Each answers with the number of triangles.
    int PaintDepth(std::span<const DrawList::Item> items, const Mat4& viewProjection);
    int Paint(std::span<const DrawList::Item> items, const View& view, const std::optional<ShadowBox>& shadows,
              const ShadowMap& map);

private:
    // Calls `prepare` before each run.
    int DrawRuns(std::span<const DrawList::Item> items, bool shaded,
                 const std::function<void(const DrawList::Item&)>& prepare);
    const gl::Program& ShaderFor(const Piece& piece, bool shadowed);

    Quality quality;
    RenderStats& stats;
    gl::Program depthShader;
    std::map<std::tuple<Pattern, bool, bool>, gl::Program> shaders;
    gl::Buffer instanceBuffer;
    std::vector<Instance> instances;
};

}  // namespace platform::device
