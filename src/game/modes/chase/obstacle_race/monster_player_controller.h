// A racer, player or bot. The device that controls it moves it and judges most of what befalls it; every hit freezes
// it for a second and puts it back at the last checkpoint it passed.
#pragma once

#include "game/core/decor/visibility.h"
#include "game/core/players/base_player_controller.h"
#include "game/core/players/smoother_controls.h"
#include "game/modes/shared/field_of_view.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/contacts.h"

namespace game::modes::obstacle_race {

class MonsterGameController;

// What hit a racer. It travels with the hit, and every kind sends it back alike.
BOOST_DEFINE_ENUM_CLASS(MonsterGameTrapEnum, UmbrellaTrap, FireballTrap, FishTrap, RotatingTrap, Fall, BossDeathView,
                        Null)

class MonsterPlayerController : public BasePlayerController, public ISpottable, public ContactListener {
    using Runner = MonsterPlayerController;
    using Kind = MonsterGameTrapEnum;

public:
    // What its owner judges: it is hit there at once, and the others replay it. The owner never hears it back.
    Relay<Kind> ReportHit{this, {"CmdHitByTrap"}, {"RpcHitByTrap"}, &Runner::HitByTrap};
    // What the server judges for a person (an umbrella, a fire ball): the owner, who moves it, hears it too.
    Rpc<Kind> RpcTrapHit{this, "RpcTrapHit", Skip::Server, &Runner::HitByTrap};
    Rpc<> RpcBotHitByTrap{this, "RpcBotHitByTrap", Skip::Server, [this] {
                              Log::Info("Bot hit by trap");
                              HitByTrap(Kind::Null);
                          }};
    Relay<> StartRunning{this, {"CmdChangeToMove"}, {"RpcChangeToMove"}, &Runner::ChangeToMove};
    Relay<> StopRunning{this, {"CmdChangeToIdle"}, {"RpcChangeToIdle"}, &Runner::ChangeToIdle};
    Rpc<> RpcBotChangeToMove{this, "RpcBotChangeToMove", Skip::Server, &Runner::ChangeToMove};
    Rpc<> RpcBotIdle{this, "RpcBotIdle", Skip::Server, &Runner::ChangeToIdle};
    Rpc<int> RpcCrossFinishLine{this, "RpcCrossFinishLine", Skip::Server, &Runner::PlayerCrossTheFinishLine};

    Ref<Object> latestCheckpoint;    // the respawn object of the last checkpoint passed; none at the start
    Ref<Object> stunParticleSystem;  // shown while it is frozen
    Ref<Object> _footTransform;
    Ref<BlinkScript> blinkScript;
    Template reviveEffect;
    Template teleportEffect;
    float playerSpeed = 5;  // units a second
    float GravityValue = -9.81f;
    float _checkingGrounDistance = 0.4f;
    float _deathYPosition = -2.5f;
    float edgeFallFactor = 0.6f;
    LayerMask _groundLayerMask = kAllLayers;

    bool isStunning = false;
    bool isMoving = false;
    bool isFreeze = true;
    bool isSafe = false;
    int characterState = 0;  // 0 idle, 1 moving
    int playerFinishRank = 0;

    bool HasFinished() const { return _finishTimeStamp != 0 || isPlayerFinish; }
    float FinishTime() const { return _finishTimeStamp; }
    // Out of the race for good: it has been taken to its place on the podium.
    bool IsOnThePodium() const { return isOnThePodium; }

    // Starts the hit on this device: false when it is already being hit, has finished or the race is over.
    bool HitByTrap(Kind kind);
    // On the server, for what the server judges. A person's owner hears of it too.
    void ServerHit(Kind kind);
    void SpottedByMonster() override;
    // On the server, for a bot the monster has seen.
    void BotSpottedByMonster();
    // On the server, for bots: one frame's step along `direction`.
    void MoveByDirection(Vec3 direction);
    void ChangeToMove();
    void ChangeToIdle();
    // On the server, which also tells the clients.
    void PlayerCrossTheFinishLine(int place);
    void PassCheckPoint(int index) const;

    void CalculateScore() override;
    void GameSessionStart() override;
    void GameSessionEnd() override;
    void SetFollowingCharacter(bool isFollowing) override { playerIndicator->SetActive(isFollowing); }
    bool CanPressButton() const override { return !isFreeze; }
    void ProcessWhenOnApplicationPause(bool isPaused) override;

protected:
    void OnCreate() override;
    void OnStartLocalPlayer() override;

private:
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnControllerHit(const Collision& hit) override;
    void FollowStick(bool isOnGround);
    void Fell();
    Routine IEHitByTrap(Kind kind);
    void Respawn();
    Vec3 RespawnSpot() const;
    void HideWhenFinish();

    Ref<MonsterGameController> _monsterGameController;
    Ref<CharacterController> _controller;
    Ref<InGameSmoothSyncTurning> _inGameSmoothSyncTurning;
    RoutineHandle hit;
    bool _hasStartGame = false;
    bool isOnThePodium = false;
    bool checkGroundedByRayCast = true;
    float _finishTimeStamp = 0;  // seconds on the match clock's stopwatch; 0 until it finishes
    float verticalSpeed = 0;
    Vec3 edgeFallMovement{0};
};

}  // namespace game::modes::obstacle_race
