// The eye through which the world is seen, and the sums that lead from the world to the screen and back.
#pragma once

#include "platform/engine/layers.h"
#include "platform/engine/visuals/visual.h"

namespace platform::engine {

// The window in pixels, from its bottom left corner. A device with no window keeps the default.
struct Screen {
    static constexpr Vec2 kDesignSize{1080, 2100};

    static Screen& Instance();

    Vec2 size = kDesignSize;

    float Aspect() const { return size.x / size.y; }
};

struct ViewRay {
    Vec3 origin;
    Vec3 direction;  // of length 1
};

// Looks along its object's +z. One below a Stage feeds a 3D view inside a panel and is never the main camera.
class Camera : public Visual {
public:
    // The running camera of the highest priority; of equals, the one enabled last. Absent when there is none.
    static Ref<Camera> Main();

    float fieldOfView = 60;      // vertical degrees; it widens on a screen narrower than the design
    float wideFieldOfView = 0;   // in its place on a screen wider than tall, which would see too much; 0 keeps it
    float orthographicSize = 0;  // half the height in view; 0 gives perspective
    float nearClip = 0.3f;
    float farClip = 400;
    int priority = 0;
    LayerMask cullingMask = kAllLayers;
    bool still = false;         // a panel keeps its first picture until Refresh: for lists of many views
    bool depthTexture = false;  // its picture keeps its depth, for an ImageEffect to read

    void Refresh() { drawState.reset(); }

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;

    // The viewport runs from (0, 0) at the bottom left to (1, 1). z is the distance ahead, negative behind the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    ViewRay ViewportRay(Vec2 point) const;
    ViewRay ScreenRay(Vec2 pixel) const;

protected:
    void OnEnable() override;

private:
    // Half of what is in view: at a distance of 1, or at any distance when it is orthographic.
    Vec2 HalfView(float aspect) const;

    unsigned enabledAt = 0;
};
BOOST_DESCRIBE_STRUCT(Camera, (),
                      (fieldOfView, wideFieldOfView, orthographicSize, nearClip, farClip, priority, still,
                       depthTexture))

}  // namespace platform::engine
