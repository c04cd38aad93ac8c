/*
 * Keeps the timing of an emitter's runs. Play, Stop and Clear reach the object's systems and set
 * their flag, start time and count, from which IsPlaying and Age are worked out.
 */
#include "platform/engine/visuals/particle_system.h"

#include "platform/engine/runtime.h"
#include "platform/engine/time.h"

namespace platform::engine {

void ParticleSystem::Play() {
    for (const auto& system : Self().GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const auto& system : Self().GetComponentsInChildren<ParticleSystem>()) system->started = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : Self().GetComponentsInChildren<ParticleSystem>()) {
        system->started = false;
        // Unlike Stop, this also drops what the drawing device keeps for the system.
        system->drawState.reset();
    }
}

bool ParticleSystem::IsPlaying() const {
    // Without `loop`, a run of 1 second ends at age 1, though `started` stays true.
    return started && (loop || Age() < duration);
}

double ParticleSystem::Age() const {
    return Time::Now() - startedAt;
}

void ParticleSystem::OnEnable() {
    Join(Service<Roster<ParticleSystem>>());
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Visual::OnDisable();
    started = false;
    drawState.reset();
}

void ParticleSystem::Begin() {
    started = true;
    startedAt = Time::Now();
    ++plays;
}

}  // namespace platform::engine
