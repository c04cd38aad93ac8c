// A participant of kick the bomb, person or bot. It runs, kicks bombs away and kicks rivals into a stun; a blast turns
// it into a ghost, and the moment of that blast is its score.
//
// A person's phone moves it and judges its kicks; a bot is moved on the server, and its kick clip plays on every
// device, whose hit box reacts there too. The server decides stuns, at any participant's word, and deaths.
#pragma once

#include "game/core/ghosts/ghost_ai_controller.h"
#include "game/core/players/base_player_controller.h"
#include "game/core/sensors/hit_box.h"
#include "game/foundation/named_calls.h"
#include "game/modes/shared/character/character_states.h"
#include "game/modes/shared/character/striker.h"
#include "platform/physics/character_controller.h"
#include "platform/ui/stick.h"

namespace game::modes::kick_the_bomb {

class BombController;
class KickBombGameController;

// A kick on the run leaves it RUNNING. DIE is final: a late idle, run or stun's end never undoes it.
enum class BombCharacterState { IDLE = 0, RUNNING = 1, ATTACK = 2, DIE = 3, STUN = 4 };
BOOST_DESCRIBE_ENUM(BombCharacterState, IDLE, RUNNING, ATTACK, DIE, STUN)

class KickBombGamePlayerController : public BasePlayerController {
    using Kicker = KickBombGamePlayerController;

public:
    // Whoever saw a kick land asks for the stun, and the server decides.
    RelayedStun<BombCharacterState> TakeStun{this,
                                             characterState,
                                             calls,
                                             {BombCharacterState::STUN, BombCharacterState::IDLE},
                                             {.blow = [this](float) { return FeelsTheBlow(); },
                                              .stunned = [this](float) { Stun(); },
                                              .recovered = [this] { EndStun(); }}};
    Relay<> ChangeToIdle{this, {"CmdIdle"}, {"RpcIdle"}, &Kicker::Idle};
    Relay<> ChangeToRun{this, {"CmdRun"}, {"RpcRun"}, &Kicker::Run};
    Relay<> ThrowKick{this, {"CmdKick"}, {"RpcKick"}, &Kicker::Kick};
    Relay<> BecomeGhost{this, {"CommandSpawnGhost"}, {"RpcSpawnGhost"}, &Kicker::SpawnGhost};
    Relay<Vec3> ShowHit{this, {"CmdShowHitEffect"}, {"RpcShowHitEffect"}, &Kicker::ShowHitEffect};
    Rpc<> RpcDie{this, "RpcDie", Skip::Server, &Kicker::Die};

    Synced<double> timeDie{this};  // network time of its death

    float gizmoDrawOffsetFromPivot = 0.6f;  // the kick-detection sphere's height
    float boxDetectionSize = 1.3f;          // and its radius
    float speed = 6;                        // units a second, before the drag factor
    float rotateSpeed = 14;                 // radians a second
    float kickCooldown = 0.6f;              // seconds
    float stunTime = 2;                     // seconds
    float _glitchYPosition = -3;
    float GravityValue = -9.81f;
    Vec3 effectSpawnOffset{0, 1.1f, 0};

    Ref<HitBox> footHitBox;
    Template kickEffectPrefab;
    Ref<Object> attackRangeObj;
    Ref<Object> stunEffect;
    Ref<Object> ghost;
    Ref<Object> characterModel;
    Template ghostEffPrefab;
    Ref<Stick> joystick;

    BombCharacterState State() const { return characterState.Current(); }
    bool IsDie() const { return characterState.Is(BombCharacterState::DIE); }
    bool IsStunned() const { return characterState.Is(BombCharacterState::STUN); }
    bool IsPunching() const { return isPunching; }
    float KickCooldownLeft() const { return kickCooldownCounter; }

    // For bots, on the server.
    void Move(Vec3 direction);
    bool BotCheckAndKickBomb();
    void RotateTo(const Object& target);
    // A blast on the server, or the server's word of one.
    void Die();
    void SetTimeDie(double time) { timeDie = time; }

    void CalculateScore() override { convertedGameScore = static_cast<float>(timeDie.Get()); }
    void GameSessionStart() override;
    void GameSessionEnd() override;
    void SetFollowingCharacter(bool isFollowing) override;
    bool CanPressButton() const override;
    void ProcessWhenOnApplicationPause(bool isPaused) override;
    EventParameters InduceDataForEndStatusEvent() const override;

protected:
    void OnCreate() override;
    void OnStartClient() override;
    void OnStartLocalPlayer() override;

private:
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void ResetPositionWhenGlitch();
    void ProcessInput();

    void Idle();
    void Run();
    void Kick();
    void IdleAnimationEvent();
    void Punch(Collider& collider);
    bool KickBomb(BombController& bomb);
    void PunchOther(const Collider& collider);
    bool FeelsTheBlow();
    void Stun();
    void EndStun();
    void ShowHitEffect(Vec3 position);
    void GenerateDieEffect();
    void SpawnGhost();
    void Hide();

    Ref<KickBombGameController> gameController;
    Ref<CharacterController> _controller;
    Striker striker;
    NamedCalls calls{*this};

    CharacterStates<BombCharacterState> characterState{BombCharacterState::IDLE, {BombCharacterState::DIE}};
    float timeInState = 0;
    float kickCooldownCounter = 0;
    float fallSpeed = 0;
    float dragSensity = 1.25f;
    bool isPunching = false;
    bool canLogPunchEvent = false;
    bool hasStartGame = false;
    bool _isGhostTransforming = false;
    Ref<Object> _ghostInstance;
};

}  // namespace game::modes::kick_the_bomb
