/*
 * Moves an object about the pose it had at its start: a sine shifts it, a cosine rocks it and a
 * steady spin turns it.
 */
#include "platform/engine/visuals/sway.h"

#include <numbers>

#include "platform/engine/runtime.h"
#include "platform/engine/time.h"

namespace platform::engine {

void Sway::OnStart() {
    restPosition = Self().LocalPosition();
    restRotation = Self().LocalRotation();
    // Neighbours fall out of step by where they stand.
    phase = glm::dot(Position(), Vec3(1.7f, 2.3f, 1.1f));
    if (!Runtime::Current().Options().drawn || period <= 0) SetEnabled(false);
}

void Sway::OnUpdate() {
    const double angle = Time::Now() / period * 2 * std::numbers::pi + phase;
    // Wrapped in double before narrowing to float, so turning stays smooth as time grows: 90
    // degrees a second at 5 seconds gives 450, hence 90.
    const Vec3 turned(glm::mod(glm::dvec3(spin) * Time::Now(), 360.0));
    Self().SetLocalPosition(restPosition + move * static_cast<float>(std::sin(angle)));
    Self().SetLocalRotation(restRotation * Euler(turned + rock * static_cast<float>(std::cos(angle))));
}

}  // namespace platform::engine
