// Effects that play once where something happened.
#pragma once

#include "game/prelude.h"
#include "platform/engine/visuals/particle_system.h"

namespace game::modes {

// For a prefab with a ParticleSystem at its top. It goes when that has run.
inline void SpawnEffect(const Template& effect, Vec3 position) {
    Object& spawned = Instantiate(effect, {.position = position});
    spawned.DestroyAfter(spawned.Require<ParticleSystem>().duration);
}

}  // namespace game::modes
