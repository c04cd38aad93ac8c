// A toy soldier, who fidgets until he is told to shoot. Every device runs its own.
#pragma once

#include "game/core/animation/base_animator_control.h"

namespace game::modes::doll_robot {

class SquidGamePlayerController;

enum class SoldierState { IDLE, SHOOTING };

class SoilderController : public BaseAnimatorControl {
public:
    Ref<Object> shootEffect;
    float timeShoot = 1.4f;  // seconds for which a shot keeps him busy

    bool Available() const { return currState == SoldierState::IDLE; }
    // The target dies when the clip fires.
    void Shoot(SquidGamePlayerController& target);

protected:
    void OnStart() override;

private:
    Routine IEIdle();
    Routine IEShoot();
    void ChangeTypeIdle();
    void EnableShootEffect() const;
    void DisableShootEffect() const;

    SoldierState currState = SoldierState::IDLE;
    Ref<SquidGamePlayerController> currPlayerTarget;  // absent once it has left the match
};

}  // namespace game::modes::doll_robot
