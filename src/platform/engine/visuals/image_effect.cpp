#include "platform/engine/visuals/image_effect.h"

#include "platform/engine/visuals/camera.h"

namespace platform::engine {

std::array<Vec3, 4> ImageEffect::ViewRays(const Camera& camera, float aspect) {
    // The camera's sums widen its view on a narrow screen, so its half view at a distance of 1 comes from them.
    const Mat4 projection = camera.ProjectionMatrix(aspect);
    const float halfHeight = 1 / projection[1][1];
    const Quat rotation = camera.Self().Rotation();
    const Vec3 forward = rotation * kForward;
    const Vec3 right = rotation * kRight * halfHeight * aspect;
    const Vec3 up = rotation * kUp * halfHeight;
    const std::array<Vec3, 4> corners{forward - right - up, forward + right - up, forward + right + up,
                                      forward - right + up};
    const float reach = camera.farClip * glm::length(corners[3]);
    std::array<Vec3, 4> rays{};
    for (std::size_t corner = 0; corner < corners.size(); ++corner) rays[corner] = Normalize(corners[corner]) * reach;
    return rays;
}

}  // namespace platform::engine
