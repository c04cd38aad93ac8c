/*
 * Times removals from creation or enabling: one component uses its particle system's duration, the
 * other has the server destroy its object.
 */
#include "game/core/pooling/timed_removal.h"

#include "platform/engine/visuals/particle_system.h"
#include "platform/net/net.h"

namespace game::core {

void ParticleDestroyWhenFinish::OnCreate() {
    _particleTime = Self().Require<ParticleSystem>().duration;
}

void DestroyObject::OnCreate() {
    Invoke(timeDestroy, [this] { NetworkServer::Instance().Destroy(Self()); });
}

}  // namespace game::core
