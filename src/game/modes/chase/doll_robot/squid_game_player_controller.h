// A runner, player or bot. The device that controls it moves it and judges what it does; the others replay that.
#pragma once

#include "game/core/ghosts/ghost_ai_controller.h"
#include "game/core/players/base_player_controller.h"
#include "game/core/players/smoother_controls.h"
#include "game/core/sensors/hit_box.h"
#include "game/foundation/named_calls.h"
#include "game/modes/shared/character/character_states.h"
#include "game/modes/shared/character/locomotion.h"
#include "game/modes/shared/character/striker.h"
#include "platform/physics/character_controller.h"

namespace game::modes::doll_robot {

class SquidGameController;

// A punch on the run leaves it Running. Dead is final, and finishing changes nothing here.
BOOST_DEFINE_ENUM_CLASS(CharacterState, Idle, Running, StandingPunch, Dead, Stunned)

class SquidGamePlayerController : public BasePlayerController, public ContactListener {
    using Runner = SquidGamePlayerController;

public:
    // The device that controls it does these at once, and the others replay them.
    Relay<> StartRunning{this, {"CmdChangeToMove"}, {"RpcChangeToMove"}, &Runner::ChangeToMove};
    Relay<> StopRunning{this, {"CmdChangeToIdle"}, {"RpcChangeToIdle"}, &Runner::ChangeToIdle};
    Relay<> ThrowPunch{this, {"CmdPunch"}, {"RpcPunch"}, &Runner::Punch};
    Relay<> BecomeGhost{this, {"CommandSpawnGhost"}, {"RpcSpawnGhost"}, &Runner::SpawnGhost};
    // A trap's stun is the runner's own; whoever saw a punch land asks for that one.
    RelayedStun<CharacterState> TakeStun{this,
                                         state,
                                         calls,
                                         {CharacterState::Stunned, CharacterState::Idle},
                                         {.blow = [this](float) { return FeelsTheBlow(); },
                                          .stunned = [this](float) { ShowStun(); },
                                          .recovered = [this] { EndStun(); }}};
    Relay<Ref<NetworkIdentity>> EnterTrap{this, {"CmdEnterTrap"}, {"RpcEnterTrap", Skip::Server}, &Runner::HideTrap};
    // The owner crosses at once, and its copy here may have stopped a hair short of the line.
    Command<> CmdCrossFinishLine{this, "CmdCrossFinishLine", &Runner::ServerCrossFinishLine};
    Rpc<> RpcCrossFinishLine{this, "RpcCrossFinishLine", Skip::Server, &Runner::PlayerCrossTheFinishLine};

    Ref<HitBox> hitBox;
    Ref<Object> stunEffect;
    Ref<Object> getShootedEffect;
    Ref<GhostAIController> ghost;
    Template punchEffect;
    Vec3 effectSpawnOffset{0, 1.4f, 0};
    float stunTime = 3;  // seconds
    Locomotion walk;     // at 5 units a second by default
    // A bot punches whoever is in this sphere: its height and its radius.
    float gizmoDrawOffsetFromPivot = 1;
    float boxDetectionSize = 1;

    CharacterState State() const { return state.Current(); }
    bool IsDie() const { return state.Is(CharacterState::Dead); }
    bool HasCrossedTheLine() const { return finishTimeStamp != 0; }
    bool IsStunOrDeathOrFinish() const { return state.Is(CharacterState::Stunned) || isPlayerFinish; }
    // What it gains for lagging behind, in units a second.
    float GetExtraSpeed() const;

    // For the device that controls it.
    bool BotCheckAndPunch();
    void MoveByDirection(Vec3 direction) const;

    // For every device.
    void PlayerCrossTheFinishLine();
    void PlayGetShotEffect();
    void EndGetShootEffect() const { getShootedEffect->Hide(); }
    void Death();

    void CalculateScore() override;
    void GameSessionStart() override;
    void GameSessionEnd() override;
    void SetFollowingCharacter(bool isFollowing) override { playerIndicator->SetActive(isFollowing); }
    bool CanPressButton() const override { return !IsStunOrDeathOrFinish(); }
    void ProcessWhenOnApplicationPause(bool isPaused) override;
    EventParameters InduceDataForEndStatusEvent() const override;

protected:
    void OnCreate() override;
    void OnStartLocalPlayer() override;

private:
    enum class Cause { RunNormalTurn, RunFastTurn, Punch };

    void OnUpdate() override;
    void OnPhysicsStep() override;
    void DetectMoving();
    void ReadPunchButton();
    void FollowStick();
    void ChangeToMove();
    void ChangeToIdle();

    void Punch();
    bool JudgesItsPunches() const;
    void EndPunch();
    Ref<Runner> VictimBehind(const Collider& collider) const;
    void PunchOther(const Collider& collider);

    void OnTriggerEnter(Collider& other) override;
    void HideTrap(const Ref<NetworkIdentity>& trap) const;
    bool FeelsTheBlow() const;
    void ShowStun();
    void EndStun();

    void ServerCrossFinishLine();
    void LeaveTheRace();
    void HideWhenDie();
    void SpawnGhost();

    Ref<SquidGameController> squidGameController;
    Ref<CharacterController> controller;
    Striker striker;
    NamedCalls calls{*this};

    CharacterStates<CharacterState> state{CharacterState::Idle, {CharacterState::Dead}};
    bool hasStartGame = false;
    bool isMoving = false;
    bool isGhostTransforming = false;
    bool canSendPunchEvent = false;  // the last press has not yet logged a hit

    std::optional<Cause> detectedFor;
    float finishTimeStamp = 0;  // seconds on the match clock's stopwatch
    float diePosZ = 0;
};

}  // namespace game::modes::doll_robot
