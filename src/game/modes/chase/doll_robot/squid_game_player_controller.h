// A runner, player or bot. The device that controls it moves it and judges what it does; the others replay that.
#pragma once

#include "game/core/ghosts/ghost_ai_controller.h"
#include "game/core/players/base_player_controller.h"
#include "game/core/players/smoother_controls.h"
#include "game/core/sensors/hit_box.h"
#include "platform/physics/character_controller.h"

namespace game::modes::doll_robot {

class SquidGameController;

// A punch on the run leaves it Running. Dead is final, and finishing changes nothing here.
BOOST_DEFINE_ENUM_CLASS(CharacterState, Idle, Running, StandingPunch, Dead, Stunned)

class SquidGamePlayerController : public BasePlayerController, public ContactListener {
    using Runner = SquidGamePlayerController;

public:
    Command<> CmdChangeToMove{this, "CmdChangeToMove", [this] { Relay(&Runner::ChangeToMove, RpcChangeToMove); }};
    Command<> CmdChangeToIdle{this, "CmdChangeToIdle", [this] { Relay(&Runner::ChangeToIdle, RpcChangeToIdle); }};
    Command<> CmdPunch{this, "CmdPunch", [this] { Relay(&Runner::Punch, RpcPunch); }};
    Command<> CommandSpawnGhost{this, "CommandSpawnGhost", [this] { Relay(&Runner::SpawnGhost, RpcSpawnGhost); }};
    Rpc<> RpcChangeToMove{this, "RpcChangeToMove", Skip::ServerAndOwner, &Runner::ChangeToMove};
    Rpc<> RpcChangeToIdle{this, "RpcChangeToIdle", Skip::ServerAndOwner, &Runner::ChangeToIdle};
    Rpc<> RpcPunch{this, "RpcPunch", Skip::ServerAndOwner, &Runner::Punch};
    Rpc<> RpcSpawnGhost{this, "RpcSpawnGhost", Skip::ServerAndOwner, &Runner::SpawnGhost};

    // Whoever saw the punch land reports it.
    Command<> CmdStun{this, "CmdStun", From::AnyPlayer, &Runner::ServerStun};
    Rpc<> RpcStun{this, "RpcStun", Skip::Server, &Runner::Stun};
    Command<Ref<NetworkIdentity>> CmdEnterTrap{this, "CmdEnterTrap", &Runner::ServerEnterTrap};
    Rpc<Ref<NetworkIdentity>> RpcEnterTrap{this, "RpcEnterTrap", Skip::Server, &Runner::HideTrap};
    // The owner crosses at once, and its copy here may have stopped a hair short of the line.
    Command<> CmdCrossFinishLine{this, "CmdCrossFinishLine", &Runner::ServerCrossFinishLine};
    Rpc<> RpcCrossFinishLine{this, "RpcCrossFinishLine", Skip::Server, &Runner::PlayerCrossTheFinishLine};

    Ref<HitBox> hitBox;
    Ref<Object> stunEffect;
    Ref<Object> getShootedEffect;
    Ref<GhostAIController> ghost;
    Template punchEffect;
    Vec3 effectSpawnOffset{0, 1.4f, 0};
    float playerSpeed = 5;  // units a second
    // A bot punches whoever is in this sphere: its height and its radius.
    float gizmoDrawOffsetFromPivot = 1;
    float boxDetectionSize = 1;

    CharacterState State() const { return characterState; }
    bool IsDie() const { return characterState == CharacterState::Dead; }
    bool HasCrossedTheLine() const { return finishTimeStamp != 0; }
    bool IsStunOrDeathOrFinish() const { return characterState == CharacterState::Stunned || isPlayerFinish; }
    // What it gains for lagging behind, in units a second.
    float GetExtraSpeed() const;

    // For the device that controls it. Each of the first three is repeated on the others.
    void StartRunning();
    void StopRunning();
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

    void Relay(void (Runner::*step)(), const Rpc<>& toOthers);
    void Perform(void (Runner::*step)(), const Command<>& toServer, const Rpc<>& toOthers);

    void OnUpdate() override;
    void OnPhysicsStep() override;
    void DetectMoving();
    void ReadPunchButton();
    void FollowStick();
    void ChangeToMove();
    void ChangeToIdle();

    void Punch();
    void EnableHitBox() const;
    void DisableHitBox() const;
    void EndPunch();
    Ref<Runner> VictimBehind(const Collider& collider) const;
    void PunchOther(const Collider& collider);

    void OnTriggerEnter(Collider& other) override;
    void ServerEnterTrap(const Ref<NetworkIdentity>& trap) const;
    void HideTrap(const Ref<NetworkIdentity>& trap) const;
    void ServerStun();
    void Stun();
    void EndStun();

    void ServerCrossFinishLine();
    void LeaveTheRace();
    void HideWhenDie();
    void SpawnGhost();

    Ref<SquidGameController> squidGameController;
    Ref<CharacterController> controller;
    Ref<InGameSmoothSyncTurning> inGameSmoothSyncTurning;

    CharacterState characterState = CharacterState::Idle;
    bool hasStartGame = false;
    bool isMoving = false;
    bool isGhostTransforming = false;
    bool canSendPunchEvent = false;  // the last press has not yet logged a hit
    float fallSpeed = 0;

    std::optional<Cause> detectedFor;
    float finishTimeStamp = 0;  // seconds on the match clock's stopwatch
    float diePosZ = 0;
};

}  // namespace game::modes::doll_robot
