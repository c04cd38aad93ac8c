/*
 * Gathers what painting one camera's picture needs: matrices, frustum planes, weather and the
 * sun's direction. The base and the members initialise in declared order, which lets the zoom and
 * the frustum read matrices set before them.
 */
#include "platform/device/world/view.h"

namespace platform::device {
namespace {

Vec3 OverLeftShoulder(Quat facing) {
    // The camera's right stays level even when it looks straight down.
    const Vec3 right = Normalize(Flat(facing * kRight));
    return -0.42f * right + 0.9f * kUp - 0.5f * glm::cross(right, kUp);
}

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) {
        // Even planes add a row and odd ones subtract it, so plane 3 is rows[3] - rows[1].
        // Dividing by the normal's length lets Touches compare real distances.
        const Vec4 plane = rows[3] + rows[i / 2] * (i % 2 ? -1.f : 1.f);
        planes[i] = plane / glm::length(Vec3(plane));
    }
}

View::View(const Camera& camera, Pixels size) : View(camera, size, static_cast<float>(size.x) / size.y) {}

View::View(const Camera& camera, Pixels size, float aspect)
    : WorldView{camera, camera.OnStage(), camera.ProjectionMatrix(aspect) * camera.ViewMatrix(), size},
      eye(camera.Position()),
      facing(camera.Self().Rotation()),
      projection(camera.ProjectionMatrix(aspect)),
      zoom(projection[1][1] * size.y / 2),
      frustum(viewProjection) {
    const Environment* environment = Environment::Of(stage);
    hasSky = environment || !stage;
    if (environment) weather = static_cast<const Weather&>(*environment);
    // A stage without an environment gets neither sky nor shadows.
    if (!hasSky) weather.shadowRange = 0;
    sun = Normalize(weather.sun.value_or(OverLeftShoulder(facing)));
}

}  // namespace platform::device
