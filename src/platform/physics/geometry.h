// Distances and sweeps between two volumes. All the rest of the physics is built on these.
#pragma once

#include "platform/physics/volume.h"

namespace platform::physics {

struct Gap {
    float distance = 0;  // negative by the depth of an overlap
    Vec3 point{0};       // on the obstacle
    Vec3 normal{0};      // out of the obstacle
};

struct Impact {
    float fraction = 0;  // of the motion
    Gap gap;
};

bool Overlaps(const Volume& a, const Volume& b);
// The way out of a deep overlap of two boxes is now and then too short, and must be taken in several goes.
Gap Measure(const Volume& mover, const Volume& obstacle);

// Where `mover`, on its way along `motion`, comes within `clearance` of `obstacle`. Moving away or alongside is no
// impact, however close the two are.
std::optional<Impact> Sweep(const Volume& mover, Vec3 motion, const Volume& obstacle, float clearance = 1e-4f);
// A ray that starts inside the obstacle does not hit it.
std::optional<Impact> CastRay(Vec3 origin, Vec3 motion, const Volume& obstacle);

}  // namespace platform::physics
