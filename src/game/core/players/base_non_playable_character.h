// The base of a networked character that is no participant.
#pragma once

#include "game/core/animation/base_animator_control.h"
#include "platform/net/net.h"
#include "platform/physics/rigidbody.h"

namespace game::core {

class BaseNonPlayableCharacter : public NetworkBehaviour {
public:
    Ref<BaseAnimatorControl> animatorController;
    Ref<Rigidbody> myRigidbody;
    Ref<Object> collisionBlocker;

protected:
    void OnCreate() override {
        animatorController = GetComponent<BaseAnimatorControl>();
        myRigidbody = GetComponent<Rigidbody>();
    }
};

}  // namespace game::core
