// Everything about one camera's picture that holds for all that is in it.
#pragma once

#include <array>

#include "platform/device/peripheral.h"
#include "platform/engine/visuals/camera.h"
#include "platform/engine/visuals/environment.h"

namespace platform::device {

// The space that a projection takes in.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    bool Touches(Vec3 centre, float radius) const {
        for (const Vec4& plane : planes) {
            if (glm::dot(Vec3(plane), centre) + plane.w < -radius) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes;
};

struct View : WorldView {
    View(const Camera& camera, Pixels size);
    // Drawn at that size and then stretched to a picture of that width over height.
    View(const Camera& camera, Pixels size, float aspect);

    bool Sees(const Visual& visual) const { return visual.OnStage() == stage && Sees(visual.Self().layer); }
    bool Sees(int layer) const { return camera.cullingMask >> layer & 1; }
    // How long one unit looks at that distance.
    float PixelsPerUnit(float distance) const {
        return camera.orthographicSize > 0 ? zoom : zoom / std::max(distance, camera.nearClip);
    }

    Vec3 eye;
    Quat facing;
    Mat4 projection;
    float zoom;
    Frustum frustum;
    Weather weather;
    bool hasSky;
    Vec3 sun;  // toward it
};

}  // namespace platform::device
