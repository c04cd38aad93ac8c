// A player of pass the bomb, person or bot. The device that controls it moves it; a person's punches are judged by its
// owner and a bot's on every device. The room server alone drops the bomb, burns the fuse and decides the deaths.
#pragma once

#include "game/core/ghosts/ghost_ai_controller.h"
#include "game/core/players/base_player_controller.h"
#include "game/foundation/named_calls.h"
#include "game/modes/bomb/pass_the_bomb/arena.h"
#include "game/modes/shared/character/character_states.h"
#include "game/modes/shared/character/striker.h"
#include "platform/physics/character_controller.h"
#include "platform/ui/stick.h"

namespace game::modes::pass_the_bomb {

class DiBombGameController;
class DiBombBotController;

enum class DiBombCharacterState { IDLE, RUNNING, ATTACK, DIE, STUN };

class DiBombPlayerController : public BasePlayerController, public ContactListener {
    using Self_ = DiBombPlayerController;

    // Before the relays, which hold them.
    NamedCalls calls{*this};
    CharacterStates<DiBombCharacterState> characterState{DiBombCharacterState::IDLE, {DiBombCharacterState::DIE}};

public:
    // Moves and the punch: the owner acts at once and the others replay it; a bot's come from the server.
    Relay<> StartRunning{this, {"CmdRun"}, {"RpcRun"}, &Self_::Run};
    Relay<> StopRunning{this, {"CmdIdle"}, {"RpcIdle"}, &Self_::Idle};
    Relay<> ThrowPunch{this, {"CmdKick"}, {"RpcKick"}, &Self_::Kick};
    Relay<> TakeOff{this, {"CmdJump"}, {"RpcJump"}, &Self_::Jump};
    Relay<> TouchDown{this, {"CmdLand"}, {"RpcLand"}, &Self_::Land};
    Relay<> BecomeGhost{this, {"CommandSpawnGhost"}, {"RpcSpawnGhost", Skip::Server}, &Self_::SpawnGhost};
    // The owner asks, and the server turns the lever everywhere: a bot's hit on it is the server's to judge.
    Relay<> ToggleLever{
        this, {"CmdPlayerToggleLevel"}, {"RpcPlayerToggleLevel", Skip::Server}, &Self_::PlayerToggleLevel};
    // Whoever saw the punch land asks for the victim's stun. The holder is hit, but never stunned.
    RelayedStun<DiBombCharacterState> TakeStun{this,
                                               characterState,
                                               calls,
                                               {DiBombCharacterState::STUN, DiBombCharacterState::IDLE},
                                               {.blow = [this](float) { return FeelsTheBlow(); },
                                                .stunned = [this](float) { ShowStun(); },
                                                .recovered = [this] { EndStun(); },
                                                .outlasted = [this] { stunEffect->Hide(); }}};
    // A pass: only the holder's owner may hand the bomb on, and only to a player who is still in.
    Relay<> ReceiveBomb{this,
                        {"CmdSwitchToBombState", From::AnyPlayer},
                        {"RpcSwitchToBombState", Skip::Server},
                        &Self_::ReceiveBombHere,
                        [this](const NetworkConnection& sender) { return MayReceiveFrom(sender); }};
    // And only the holder's owner lets go of it, once somebody else has it.
    Relay<> ReleaseBomb{this,
                        {"CmdSwitchOffBombState", From::AnyPlayer},
                        {"RpcSwitchOffBombState", Skip::Server},
                        &Self_::SwitchOffBombState,
                        [this](const NetworkConnection& sender) { return MayReleaseFrom(sender); }};
    Rpc<> RpcDetonate{this, "RpcDetonate", Skip::Server, &Self_::Detonate};
    // Every frame of the fuse. It is also the server's word on who holds the bomb.
    Rpc<float> RpcUpdateBomb{this, "RpcUpdateBomb", Skip::Server, &Self_::FollowFuse};

    Synced<double> timeDie{this};  // network time of its death, its score

    // Tuning, from the character's wiring.
    float speed = 6;
    float rotateSpeed = 12;  // radians a second
    float jumpHeight = 1.1f;
    float kickCooldown = 0.8f;
    float dragSensity = 1.25f;
    float GravityValue = -9.81f;
    float dropWeight = 2.2f;
    float stunTime = 1.6f;
    float holdingBombSpeedWeight = 1.15f;
    float jumpDistanceRaycaster = 1.3f;  // from a metre up, so longer than 1
    float _glitchYPosition = -6;
    float edgeFallFactor = 2;
    float disableCheckLandingTimeout = 0.25f;
    Vec3 m_DetectorSize{0.7f, 0.9f, 0.7f};  // half size of the punch box
    float m_DetectorOffsetZ = 0.8f;
    float m_DetectorOffsetY = 0.9f;
    float serverBotDetectionSizeZ = 0.9f;
    LayerMask punchLayerMask = kAllLayers;
    LayerMask raycastMask = kAllLayers;
    Vec3 effectSpawnOffset{0, 1.4f, 0};

    Ref<Object> stunEffect;
    Ref<Object> theBomb;
    Ref<Object> theBombRig;
    Ref<Material> bombMaterial;  // of the carried bomb: its red blink
    Ref<Material> fuseDial;      // the ring over it, as full as the fuse is long
    Ref<Object> explosionEffect;
    Ref<GhostAIController> ghost;
    Ref<Object> characterModel;
    Ref<Object> fakeShadow;
    Template hitEffect;
    ClipSetRef normalStateAnimator, diBombAnimator, diBombSapNoAnimator;

    bool isHoldingBomb = false;
    bool isPunching = false;
    float kickCooldownCounter = 0;
    float timeInState = 0;

    DiBombCharacterState State() const { return characterState.Current(); }
    bool IsDie() const { return characterState.Is(DiBombCharacterState::DIE); }
    bool IsStunned() const { return characterState.Is(DiBombCharacterState::STUN); }
    bool IsOnSlider() const { return isOnSlider; }
    SliderDirection SliderUnder() const { return _sliderDirection; }
    DiBombGameController& Game() const { return *gameController; }

    // States, each with its clip.
    bool Run();
    bool Idle();
    void Jump();
    void Land();

    // Punches: a person's from its button, a bot's on the server. False when the cool-down refuses it.
    bool ClientPlayerKickBomb();
    bool BotCheckAndPunchTarget(const Object& target);
    void Kick();
    void RotateTo(const Object& target);
    void IdleAnimationEvent();
    void DetectPunch();
    bool PunchPlayers(Object& hitObject, bool hasPassBomb);
    void PlayerToggleLevel() const;

    void ServerStun();
    void ServerSwitchToBombState();
    void ServerSwitchOffBombState();
    void ServerDetonate();
    // Every device times the stun for itself.
    void Stun();
    bool SwitchToBombState();
    bool SwitchOffBombState();
    bool DoubleCheckHoldingBomb() const;
    void UpdateBomb(float percentage);

    void Detonate();
    void Die();
    void GenerateDieEffect();
    void SpawnGhost();
    void Hide();

    // Called by the belt under it, on every device where it touches one.
    void PlayerEnterSlider(GameDiBombSliderController& belt);
    void PlayerInSlider();
    void PlayerOffSlider();

    void CalculateScore() override { convertedGameScore = static_cast<float>(timeDie.Get()); }
    void GameSessionStart() override;
    void GameSessionEnd() override;
    void ProcessWhenOnApplicationPause(bool isPaused) override;
    bool CanPressButton() const override;

protected:
    void OnCreate() override;
    void OnStartServer() override;
    void OnStartClient() override;
    void OnStartLocalPlayer() override;

private:
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnControllerHit(const Collision& hit) override;

    void InputStep();
    void GhostStep();
    void JumpStep();
    void LandingStep();
    bool ManualCheckingGround();
    Vec3 StickOnGround() const;
    void TurnToward(Vec3 way);
    Ref<DiBombBotController> Bot() const;
    bool JudgesItsPunches() const;
    void PlayMoveClip() const;

    bool FeelsTheBlow();
    void ShowStun();
    void EndStun();
    void HoldBomb();
    bool ReceiveBombHere();
    bool MayReceiveFrom(const NetworkConnection& sender) const;
    bool MayReleaseFrom(const NetworkConnection& sender) const;
    void FollowFuse(float percentage);

    Ref<DiBombGameController> gameController;
    Ref<CharacterController> _controller;
    Ref<Animator> animator;
    Ref<Stick> joystick;

    float _standardSpeed = 6;
    Vec3 _playerVelocity{0};
    Vec3 edgeFallMovement{0};
    bool isOnSlider = false;
    SliderDirection _sliderDirection = SliderDirection::NONE;
    bool manualCheckingGround = true;
    bool controllerCheckingGround = true;
    bool _triggerJump = false;
    bool _isJumping = false;
    bool enableCheckLanding = true;
    bool _isGhostTransforming = false;
    bool isGhost = false;  // its body is hidden, and the stick walks what is left
    bool hasStartGame = false;
    float fuseClock = 0;  // seconds for which it has held a burning bomb
    float nextFuseTick = 0;
};

}  // namespace game::modes::pass_the_bomb
