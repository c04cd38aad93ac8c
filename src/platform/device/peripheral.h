// How the screens, the input and the sound plug into the client's loop.
#pragma once

#include "platform/device/gl.h"

union SDL_Event;

namespace platform::engine {
class Camera;
class Stage;
}  // namespace platform::engine

namespace platform::device {

class WorldRenderer;

// One camera's look at the world.
struct WorldView {
    const Camera& camera;
    const Stage* stage;  // null for the main world
    Mat4 viewProjection;
    Pixels size;
};

// Every hook is called with the client's runtime current. Each drawing hook sets the OpenGL state that it needs.
class Peripheral {
public:
    virtual ~Peripheral() = default;

    // Every event of the window, before the frame's step.
    virtual void OnEvent(const SDL_Event&) {}
    // After every step, whether or not the frame is drawn.
    virtual void OnStepped() {}
    // Before anything is drawn to the window: the time to call WorldRenderer::DrawToTexture for 3D views in panels.
    // True when the overlay will hide the whole world, which is then not drawn.
    virtual bool PrepareOverlay(WorldRenderer&, Pixels /*window*/) { return false; }
    // After a view's shapes, with its depth buffer in place: depth is tested and not written, faces are not culled,
    // and premultiplied alpha is blended.
    virtual void DrawInWorld(const WorldView&) {}
    // Last, with the window bound, no depth test, no culling, and premultiplied alpha blended.
    virtual void DrawOverlay(Pixels /*window*/) {}
};

}  // namespace platform::device
