// The particles of the device's particle systems.
#pragma once

#include "platform/device/world/draw_list.h"
#include "platform/device/world/looks.h"
#include "platform/engine/random.h"
#include "platform/engine/visuals/particle_system.h"

namespace platform::device {

class Particles {
public:
    Particles(MeshLibrary& meshes, Looks& looks) : meshes(meshes), looks(looks) {}

    void Advance(float seconds);
    void Gather(const View& view, DrawList& list);

private:
    struct Particle;
    struct Swarm;

    // How many particles fall due in this frame.
    static int Due(const ParticleSystem& system, Swarm& swarm, float seconds);
    Particle Spawn(const ParticleSystem& system);
    float Draw(Vec2 range) { return glm::mix(range.x, range.y, random.Range(0.f, 1.f)); }
    Vec3 DrawDirection(Vec2 degreesFromForward);

    MeshLibrary& meshes;
    Looks& looks;
    RandomStream random{1};
};

}  // namespace platform::device
