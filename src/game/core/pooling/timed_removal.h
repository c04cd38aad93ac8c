// Components that remove their own object after a while.
#pragma once

#include "game/prelude.h"

namespace game::core {

// Goes when the particle effect on its object has run.
class ParticleDestroyWhenFinish : public Component {
private:
    void OnCreate() override;
    void OnEnable() override { Self().DestroyAfter(_particleTime); }

    float _particleTime = 0;
};
BOOST_DESCRIBE_STRUCT(ParticleDestroyWhenFinish, (), ())

// Goes from the room server and from every client.
class DestroyObject : public Component {
public:
    float timeDestroy = 0.5f;

private:
    void OnCreate() override;
};
BOOST_DESCRIBE_STRUCT(DestroyObject, (), (timeDestroy))

}  // namespace game::core
