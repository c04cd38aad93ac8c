/*
 * Finds the world-aligned box around a rotated volume.
 */
#include "platform/physics/volume.h"

namespace platform::physics {

Bounds Volume::Enclosure() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // A sphere's core has no length, which leaves just the radius; a cylinder is bounded like its
    // box, so loosely when tilted.
    const Vec3 reach = kind == Kind::Capsule ? glm::abs(axes[1]) * (halfSize.y - halfSize.x) + halfSize.x
                                             : glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y +
                                                   glm::abs(axes[2]) * halfSize.z;
    return {center - reach, center + reach};
}

}  // namespace platform::physics
