/*
 * Chooses the main camera and converts between the world, the viewport and the screen. Projection,
 * points and rays all take their extent from HalfView, so a change there keeps drawing and picking
 * in agreement.
 */
#include "platform/engine/visuals/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/engine/runtime.h"

namespace platform::engine {

Screen& Screen::Instance() {
    return Service<Screen>();
}

Ref<Camera> Camera::Main() {
    Camera* best = nullptr;
    for (Camera& camera : Service<Roster<Camera>>().All()) {
        if (camera.OnStage()) continue;
        if (!best || std::pair(camera.priority, camera.enabledAt) > std::pair(best->priority, best->enabledAt)) {
            best = &camera;
        }
    }
    return best;
}

void Camera::OnEnable() {
    Roster<Camera>& cameras = Service<Roster<Camera>>();
    Join(cameras);
    // The roster's change count, read after joining, is the stamp by which Main breaks ties.
    enabledAt = cameras.Changes();
    Refresh();
}

Vec2 Camera::HalfView(float aspect) const {
    constexpr float kDesignAspect = Screen::kDesignSize.x / Screen::kDesignSize.y;
    const float degrees = aspect > 1 && wideFieldOfView > 0 ? wideFieldOfView : fieldOfView;
    const float height = orthographicSize > 0 ? orthographicSize : std::tan(glm::radians(degrees) / 2);
    // A narrow window must not hide what lies at the sides.
    const float widening = OnStage() ? 1 : std::max(1.f, kDesignAspect / aspect);
    return Vec2(height * aspect, height) * widening;
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the camera's pose: points are first moved by -Position, then turned back by
    // the conjugate rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(Self().Rotation())), -Position());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    const Vec2 half = HalfView(aspect);
    if (orthographicSize > 0) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    // HalfView gives a tangent here, so atan recovers the half angle, widening included.
    return glm::perspectiveLH_NO(2 * std::atan(half.y), aspect, nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    constexpr float kLeastDepth = 1e-4f;
    const Vec3 seen(ViewMatrix() * Vec4(point, 1));
    // Keeps the divisor away from 0 but retains its sign; the z returned below is the unclamped
    // one.
    const float depth = orthographicSize > 0 ? 1 : std::copysign(std::max(std::abs(seen.z), kLeastDepth), seen.z);
    return {Vec2(seen) / (HalfView(Screen::Instance().Aspect()) * depth) / 2.f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(Screen::Instance().size, 1);
}

ViewRay Camera::ViewportRay(Vec2 point) const {
    // Undoes WorldToViewport: with a half width of 0.5, x = 1 at depth 4 lands at 0.75, and 0.75
    // leads back to 0.25 per unit of depth.
    const Vec2 across = (point * 2.f - 1.f) * HalfView(Screen::Instance().Aspect());
    const Quat rotation = Self().Rotation();
    // Orthographic rays run parallel from spread origins; perspective rays fan out from the eye.
    if (orthographicSize > 0) return {Position() + rotation * Vec3(across, 0), rotation * kForward};
    return {Position(), rotation * Normalize(Vec3(across, 1))};
}

ViewRay Camera::ScreenRay(Vec2 pixel) const {
    return ViewportRay(pixel / Screen::Instance().size);
}

}  // namespace platform::engine
