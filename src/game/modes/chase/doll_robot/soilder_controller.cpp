/*
 * Runs a soldier as one routine at a time: an endless idle loop, or a shot that goes back to
 * idling. Shoot only stores the target and starts the clip; the clip's events then show the effect
 * and kill the target.
 */
#include "game/modes/chase/doll_robot/soilder_controller.h"

#include "game/core/audio/sound_manager.h"
#include "game/modes/chase/doll_robot/squid_game_player_controller.h"

namespace game::modes::doll_robot {
namespace {

constexpr const char* TRIGGER_IDLE1 = "Idle1";
constexpr const char* TRIGGER_IDLE2 = "Idle2";
constexpr const char* TRIGGER_SHOOTING = "Shoot";

}  // namespace

void SoilderController::OnStart() {
    animator->OnEvent("EnableShootEffect").Subscribe(this, &SoilderController::EnableShootEffect);
    animator->OnEvent("DisableShootEffect").Subscribe(this, &SoilderController::DisableShootEffect);
    StartRoutine(IEIdle());
}

void SoilderController::Shoot(SquidGamePlayerController& target) {
    currPlayerTarget = target;
    // Ends the idle loop, which could otherwise set the state back to IDLE in the middle of a
    // shot.
    StopAllRoutines();
    StartRoutine(IEShoot());
}

Routine SoilderController::IEIdle() {
    for (;;) {
        co_await Seconds(Random::Range(3, 6));
        ChangeTypeIdle();
    }
}

Routine SoilderController::IEShoot() {
    // Makes Available false for timeShoot seconds, so the next runner caught goes to another
    // soldier.
    currState = SoldierState::SHOOTING;
    Self().Face(Flat(currPlayerTarget->Position() - Position()));
    SetTrigger(TRIGGER_SHOOTING);
    SoundManager::Instance().PlaySfx("modes/doll_robot/machine_gun");
    co_await Seconds(timeShoot);
    ChangeTypeIdle();
    // Shoot stopped the earlier idle loop, so this routine has to carry on as the new one.
    co_await IEIdle();
}

void SoilderController::ChangeTypeIdle() {
    currState = SoldierState::IDLE;
    SetTrigger(Random::Value() > 0.5f ? TRIGGER_IDLE1 : TRIGGER_IDLE2);
}

void SoilderController::EnableShootEffect() const {
    Log::Info("Enable shoot effect");
    shootEffect->Show();
    if (currPlayerTarget) currPlayerTarget->PlayGetShotEffect();
}

void SoilderController::DisableShootEffect() const {
    shootEffect->Hide();
    if (currPlayerTarget) currPlayerTarget->EndGetShootEffect();
}

}  // namespace game::modes::doll_robot
