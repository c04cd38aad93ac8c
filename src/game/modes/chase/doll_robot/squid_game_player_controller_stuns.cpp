// A runner's punches, the traps it steps on, and the stun that comes of either.

#include "game/core/match/game.h"
#include "game/core/players/player_audio_controller.h"
#include "game/modes/chase/doll_robot/bots/squid_game_bot_controller.h"
#include "game/modes/chase/doll_robot/squid_game_player_controller.h"
#include "game/modes/chase/doll_robot/traps.h"
#include "game/modes/shared/effects.h"
#include "platform/physics/queries.h"

namespace game::modes::doll_robot {
namespace {

constexpr float timeDelayReturnIdleAfterPunch = 1;  // seconds

}  // namespace

bool SquidGamePlayerController::BotCheckAndPunch() {
    const auto inReach = Physics::OverlapSphere(Position() + kUp * gizmoDrawOffsetFromPivot, boxDetectionSize);
    if (std::ranges::none_of(inReach, [this](const auto& collider) { return !!VictimBehind(*collider); })) return false;
    ThrowPunch();
    return true;
}

void SquidGamePlayerController::Punch() {
    if (IsStunOrDeathOrFinish()) return;
    if (state.Is(CharacterState::Running)) {
        playerAnimatorController->PlayPunchAnimation();
    } else if (state.From(CharacterState::Idle, CharacterState::StandingPunch)) {
        playerAnimatorController->PlayIdlePunchAnimation();
    }
}

// A player's hits are judged by its owner, and a bot's by every client, each against what it sees.
bool SquidGamePlayerController::JudgesItsPunches() const {
    return IsBot() ? IsClient() : HasAuthority();
}

void SquidGamePlayerController::EndPunch() {
    if (!state.Is(CharacterState::StandingPunch)) return;
    calls.Invoke("EndPunch", timeDelayReturnIdleAfterPunch, [this] {
        if (state.Is(CharacterState::StandingPunch)) ChangeToIdle();
    });
}

// Absent unless the collider is a rival's who can be stunned.
Ref<SquidGamePlayerController> SquidGamePlayerController::VictimBehind(const Collider& collider) const {
    return Striker::VictimBehind(collider, *this, [](const Runner& victim) { return !victim.IsStunOrDeathOrFinish(); });
}

void SquidGamePlayerController::PunchOther(const Collider& collider) {
    const auto victim = VictimBehind(collider);
    if (!victim) return;
    // A bot's punch is judged on every phone, and each hears its own.
    if (IsControlledHere()) {
        playerAudioController->PlayPunchBombSound();
    } else {
        playerAudioController->PlayPunchBombSound.HereOnly();
    }
    victim->TakeStun.Ask(victim->stunTime);
    if (std::exchange(canSendPunchEvent, false)) CoreAnalytic::LogEvent("squid_punch_other");
}

void SquidGamePlayerController::OnTriggerEnter(Collider& other) {
    if (!IsControlledHere() || isPlayerFinish || !other.HasTag(GameTags::TRAP)) return;
    const auto trap = other.GetComponent<NetworkIdentity>();
    if (!trap) return Log::Error("Cant found net identity");

    EnterTrap(trap);
    TakeStun(stunTime);
}

void SquidGamePlayerController::HideTrap(const Ref<NetworkIdentity>& trap) const {
    if (trap && trap->GetComponent<TrapController>()) trap->Hide();
}

// Every blow shows, on any runner still in the race, stunned or not.
bool SquidGamePlayerController::FeelsTheBlow() const {
    if (isPlayerFinish) return false;
    SpawnEffect(punchEffect, Position() + effectSpawnOffset);
    return true;
}

void SquidGamePlayerController::ShowStun() {
    if (HasAuthority()) SoundManager::Instance().PlayHitBall();
    isMoving = false;
    stunEffect->Show();
    striker.Close();
    playerAnimatorController->PlayStun();
    if (const auto bot = botController.As<SquidGameBotController>()) bot->ChangeState(MonsterBotState::STUN);
}

void SquidGamePlayerController::EndStun() {
    stunEffect->Hide();

    // The stun ends at a slightly different moment on each device, so a copy may already have heard that it runs.
    if (!IsControlledHere()) return isMoving ? ChangeToMove() : ChangeToIdle();
    StopRunning();
    if (const auto bot = botController.As<SquidGameBotController>()) bot->ChangeState(MonsterBotState::MOVING);
}

}  // namespace game::modes::doll_robot
