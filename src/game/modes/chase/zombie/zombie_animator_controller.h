// Plays the zombie look's clips, for the zombies that rise and for participants who have turned.
#pragma once

#include "game/core/animation/base_animator_control.h"

namespace game::modes::zombie {

class ZombieAnimatorController : public BaseAnimatorControl {
public:
    void PlayRunAnimation() const { SetTrigger("Run"); }
    void PlayIdleAnimation() const { SetTrigger("Idle"); }
    void ForcePlayRunAnimation() const { animator->Play("Run"); }
    void ForcePlayIdleAnimation() const { animator->Play("Idle"); }
};

}  // namespace game::modes::zombie
