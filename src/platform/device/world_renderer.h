// Draws what the current device's cameras see.
#pragma once

#include <functional>
#include <memory>

#include "platform/device/peripheral.h"

namespace platform::device {

class Window;

enum class Quality { Low, High };

// What the last frame cost, over all its views.
struct RenderStats {
    int triangles = 0;
    int shadowTriangles = 0;
    int drawCalls = 0;
};

class WorldRenderer {
public:
    // `drawInWorld` adds to each view after its shapes.
    WorldRenderer(Quality quality, std::function<void(const WorldView&)> drawInWorld);
    ~WorldRenderer();

    // Moves the particles and the trails on by the frame's time.
    void Advance();
    void BeginFrame();

    // Marks part of the window, in pixels from its bottom left, that something opaque will cover this frame, so
    // that the world spares the pixels there.
    void CoverWindow(Pixels from, Pixels to);
    // The main camera's view, or a plain backdrop when there is none.
    void DrawToWindow(const Window& window);
    // The camera's view as a texture with premultiplied alpha, its first row the bottom one. It is good for this frame.
    // It changes the bound framebuffer and the viewport.
    unsigned DrawToTexture(const Camera& camera, Pixels size);

    const RenderStats& Stats() const;

private:
    class Passes;

    std::unique_ptr<Passes> passes;
};

}  // namespace platform::device
