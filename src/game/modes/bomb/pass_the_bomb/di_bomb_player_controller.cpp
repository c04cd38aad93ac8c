/*
 * Runs one character's body on a device: its wiring, running, jumping, belt drift, death and
 * afterlife as a ghost. OnUpdate refreshes the ground checks and turns stick and buttons into
 * sideways moves and a take-off speed, while OnPhysicsStep adds gravity and makes the vertical
 * move, the two meeting in _playerVelocity. Changes that other devices must show go through the
 * relays, which end in Run, Idle, Jump, Land and SpawnGhost. Death goes one way: Detonate, Die, a
 * frozen pause, then Hide, after which GhostStep takes the place of InputStep.
 */
#include "game/modes/bomb/pass_the_bomb/di_bomb_player_controller.h"

#include "game/core/audio/sound_manager.h"
#include "game/core/players/player_audio_controller.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/modes/bomb/pass_the_bomb/bots/di_bomb_bot_controller.h"
#include "game/modes/bomb/pass_the_bomb/di_bomb_game_controller.h"
#include "game/modes/bomb/pass_the_bomb/di_bomb_ui_controller.h"
#include "game/modes/shared/controls.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/queries.h"
#include "platform/ui/input.h"

namespace game::modes::pass_the_bomb {
namespace {

using enum DiBombCharacterState;

// Where a character that has fallen through the world is put back.
constexpr Vec3 kRespawnPoint{-0.78f, 2.91f, 0.3f};
// From the blast to the body's going, by when the death clip has played and the ghost has risen.
constexpr double kSecondsToGhost = 3;

}  // namespace

void DiBombPlayerController::OnCreate() {
    BasePlayerController::OnCreate();
    // Kept before any bomb is held: holding multiplies this value and letting go restores it, so 6
    // becomes 6.9 and then 6 again, and passes never compound.
    _standardSpeed = speed;
    _controller = GetComponent<CharacterController>();
    animator = playerAnimatorController->animator;
    dragSensity = RemoteConfigSDK::Data().drag_sensity;
    if (IsBot()) {
        // Half size and offset are equal, so a bot's box starts at its own centre: with 0.9 it
        // reaches from 0 to 1.8 ahead.
        m_DetectorSize.z = serverBotDetectionSizeZ;
        m_DetectorOffsetZ = serverBotDetectionSizeZ;
    }
    animator->OnEvent("IdleAnimationEvent").Subscribe(this, &Self_::IdleAnimationEvent);
    // The clip times the punch: the hit is judged when this event fires, not when the button is
    // pressed.
    animator->OnEvent("EnableHitBox").Subscribe(this, &Self_::DetectPunch);
    animator->OnEvent("DisableHitBox").Subscribe(this, &Self_::IdleAnimationEvent);
    animator->OnEvent("EndPunch").Subscribe(this, &Self_::IdleAnimationEvent);
    animator->OnEvent("GenerateDieEffect").Subscribe(this, &Self_::GenerateDieEffect);
}

void DiBombPlayerController::OnStartServer() {
    BasePlayerController::OnStartServer();
    gameController = GlobalGameManager::GetGameController<DiBombGameController>();
}

void DiBombPlayerController::OnStartClient() {
    BasePlayerController::OnStartClient();
    gameController = GlobalGameManager::GetGameController<DiBombGameController>();
    // A copy that another device moves is placed by its smoother.
    if (!IsControlledHere()) _controller->detectCollisions = true;
    // The server steers a bot, so an agent left running on a client would compete with the
    // positions it receives.
    if (IsBot() && !IsServer()) {
        Log::Info("Disable nav mesh agent client");
        if (const auto agent = GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
    }
    ClientReadyDelay(1);
}

void DiBombPlayerController::OnStartLocalPlayer() {
    BasePlayerController::OnStartLocalPlayer();
    playerIndicator->Show();
    Self().layer = Layers::Named("MyPlayer");
    kickCooldownCounter = 0;
    // Needs gameController, which OnStartClient sets, so that must have run first.
    gameController->cameraFollow->SetSpectatingCharacter(Self(), false);
}

void DiBombPlayerController::GameSessionStart() {
    BasePlayerController::GameSessionStart();
    hasStartGame = true;
    if (IsServer() && IsBot()) botController->OnBotStartGame();
    HideNameTxt();
    if (!IsControlledHere()) shadowBlobObj->Hide();
}

void DiBombPlayerController::GameSessionEnd() {
    if (IsServer() && IsBot()) botController->OnBotCompletedGame();
}

void DiBombPlayerController::ProcessWhenOnApplicationPause(bool isPaused) {
    if (!HasAuthority()) return;
    BasePlayerController::ProcessWhenOnApplicationPause(isPaused);
    // Tells the other devices too, so they don't show a paused player running on the spot.
    StopRunning();
}

bool DiBombPlayerController::CanPressButton() const {
    return !IsStunned() && !isPlayerFinish && BasePlayerController::CanPressButton();
}

Ref<DiBombBotController> DiBombPlayerController::Bot() const {
    return botController.As<DiBombBotController>();
}

void DiBombPlayerController::PlayMoveClip() const {
    if (isHoldingBomb) {
        playerAnimatorController->PlayRunCamBombAnimation();
    } else {
        playerAnimatorController->PlayRunAnimation();
    }
}

bool DiBombPlayerController::Run() {
    // DIE is final, so a late run or idle from the network is refused here and plays no clip.
    if (IsDie() || !characterState.To(RUNNING)) return false;
    timeInState = 0;
    PlayMoveClip();
    return true;
}

bool DiBombPlayerController::Idle() {
    if (IsDie() || !characterState.To(IDLE)) return false;
    timeInState = 0;
    playerAnimatorController->PlayIdleAnimation();
    return true;
}

void DiBombPlayerController::Jump() {
    // Just after take-off the ground ray still hits, which would count as a landing. For 0.25
    // seconds OnUpdate leaves both ground flags at their old values and LandingStep does nothing.
    enableCheckLanding = false;
    _triggerJump = true;
    _isJumping = true;
    calls.Invoke("EnableCheckLanding", disableCheckLandingTimeout, [this] { enableCheckLanding = true; });
    playerAnimatorController->PlayJumpAnimation();
}

void DiBombPlayerController::Land() {
    if (manualCheckingGround || controllerCheckingGround) playerAnimatorController->PlayLandingAnimation();
}

void DiBombPlayerController::PlayerEnterSlider(GameDiBombSliderController& belt) {
    isOnSlider = true;
    _sliderDirection = gameController->GetSliderDirection(Position());
    if (const auto bot = Bot()) {
        bot->isOnSlider = true;
        bot->currSlider = belt;
        bot->StartGettingOutOfSlider();
    }
}

void DiBombPlayerController::PlayerInSlider() {
    isOnSlider = true;
    // Asked again on each call, since the answer depends on the position and the lever can reverse
    // the belts under a standing player.
    _sliderDirection = gameController->GetSliderDirection(Position());
    if (const auto bot = Bot()) {
        bot->isOnSlider = true;
        bot->currBotSideDirection = _sliderDirection;
    }
}

void DiBombPlayerController::PlayerOffSlider() {
    isOnSlider = false;
    _sliderDirection = SliderDirection::NONE;
    if (const auto bot = Bot()) {
        bot->isOnSlider = false;
        bot->currBotSideDirection = SliderDirection::NONE;
    }
}

void DiBombPlayerController::OnUpdate() {
    if (Position().y < _glitchYPosition) {
        // The controller is off while the position is set directly, so the return is not treated
        // as a move through the world.
        _controller->SetEnabled(false);
        Self().SetPosition(kRespawnPoint);
        _controller->SetEnabled(true);
    }
    // Every device hides the body by the same moment of network time, however late it heard of the death: the
    // owner's ghost walks from then on.
    if (IsDie() && !isGhost && timeDie.Get() > 0 && NetworkTime::Now() >= timeDie.Get() + kSecondsToGhost) Hide();
    // Replayed each frame on every device, copies included, so the clip changes when the bomb is
    // gained or lost in mid-run. A punch in progress is left to finish.
    if (characterState.Is(RUNNING) && !isPunching) PlayMoveClip();
    // From here on only the controlling device acts. _isGhostTransforming holds a dead player
    // still from Die until Hide.
    if (!IsControlledHere() || !gameController || gameController->isPlayingCutScene || _isGhostTransforming) return;
    if (!hasStartGame) return;

    if (enableCheckLanding) {
        manualCheckingGround = ManualCheckingGround();
        controllerCheckingGround = _controller->IsGrounded();
        if (manualCheckingGround && _playerVelocity.y < 0) _playerVelocity.y = 0;
    }
    // Must come before the IsDie test: a ghost's state stays DIE, so the other order would freeze
    // it.
    if (isGhost) return GhostStep();
    // Leaving here also halts the punch cool-down: a player stunned with 0.5 seconds to go still
    // has 0.5 when the stun ends.
    if (IsStunned() || IsDie()) return;

    if (!IsBot() && Input::Instance().FirstTouchIs(TouchPhase::Ended) && !characterState.Is(ATTACK)) StopRunning();
    // Counted before bots leave, because BotCheckAndPunchTarget waits on the same counter.
    kickCooldownCounter = std::max(0.f, kickCooldownCounter - Time::Delta());
    if (IsBot()) return;
    // A punch thrown while standing is in ATTACK and roots the player until its clip ends; one
    // thrown on the run keeps RUNNING and can still steer.
    if (characterState.Is(IDLE) || characterState.Is(RUNNING)) {
        InputStep();
        if (characterState.Is(RUNNING)) timeInState += Time::Delta();
    }
    JumpStep();
    LandingStep();
}

Vec3 DiBombPlayerController::StickOnGround() const {
    // The camera looks along +x, with -z to its right.
    const Vec2 stick = joystick ? joystick->Direction() : Vec2(0);
    // Stick up (0, 1) gives +x, and stick right (1, 0) gives -z.
    return {stick.y, 0, -stick.x};
}

void DiBombPlayerController::InputStep() {
    if (!joystick) joystick = gameController->uiController.As<DiBombUIController>()->joystick;
    const Vec3 way = StickOnGround();
    const bool isPushed = way != Vec3(0);
    Vec3 move{0};
    if (isPushed || (isOnSlider && !isPlayerFinish)) {
        // Someone who only stands on a belt drifts without entering RUNNING, so no run clip plays.
        const bool isCarriedOnly = isOnSlider && !isPushed;
        if (!isCarriedOnly && (!characterState.Is(RUNNING) || animator->IsIn(AnimationName::ANIM_IDLE))) StartRunning();
        // Normalised, so a slight tilt runs as fast as a full one. The belt is added afterwards:
        // at weight 0.6, a unit push leaves 0.4 against it and gives 1.6 along it.
        if (isPushed) move = glm::normalize(way);
        if (isOnSlider) move += PushOf(_sliderDirection) * gameController->sliderSpeedWeight;
    }
    // A thumb that lets go ends the run through its touch; keys that let go, here.
    if (!isPushed && !isOnSlider && characterState.Is(RUNNING) && Input::Instance().Touches().empty()) StopRunning();
    // Standing with a foot on a ledge but nothing under the centre, the player is slid off by the
    // offset that OnControllerHit stored.
    if (!manualCheckingGround && !_isJumping && !characterState.Is(RUNNING)) move += edgeFallMovement * edgeFallFactor;
    if (_controller->IsEnabled()) _controller->Move(move * Time::Delta() * speed * dragSensity);
    if (isPushed) TurnToward(way);

    if (isPlayerFinish) return;
    if (ButtonDown(inputConfig, Zanto_InputType::PUNCH) || DebugKeyDown(Key::A)) ClientPlayerKickBomb();
}

// What is left of a dead person walks where its stick says, carried by a belt only while it walks.
void DiBombPlayerController::GhostStep() {
    // A bot's ghost is steered by the pilot that SpawnGhost starts.
    if (IsBot()) return;
    if (!joystick) joystick = gameController->uiController.As<DiBombUIController>()->joystick;
    const Vec3 way = StickOnGround();
    // A zero vector cannot be normalised, so a ghost at rest leaves here, still able to jump.
    if (way == Vec3(0)) return JumpStep();
    Vec3 move = glm::normalize(way);
    if (isOnSlider) move += PushOf(_sliderDirection) * gameController->sliderSpeedWeight;
    if (_controller->IsEnabled()) _controller->Move(move * Time::Delta() * speed * dragSensity);
    TurnToward(way);
    JumpStep();
    LandingStep();
}

void DiBombPlayerController::TurnToward(Vec3 way) {
    const Quat facing = LookRotation(Vec3(way.x, 0, way.z));
    // rotateSpeed is in radians: 12 is about 688 degrees a second, or some 11 degrees in a frame
    // at 60 a second.
    Self().SetRotation(RotateTowards(Self().Rotation(), facing, glm::degrees(rotateSpeed) * Time::Delta()));
}

void DiBombPlayerController::JumpStep() {
    const bool grounded = manualCheckingGround || controllerCheckingGround;
    // TakeOff runs Jump here at once, which sets _triggerJump, so the speed below is applied in
    // the same frame. _isJumping then bars a second jump until LandingStep clears it.
    if (ButtonDown(inputConfig, Zanto_InputType::JUMP) && !_triggerJump && grounded && !_isJumping) TakeOff();
    if (!_triggerJump) return;
    _triggerJump = false;
    // With height 1.1 and gravity -9.81 this is the root of 32.4, about 5.7 upward. OnPhysicsStep
    // pulls back at 9.81 times 2.2, so the peak is near 0.75.
    _playerVelocity.y = std::sqrt(jumpHeight * -3 * GravityValue);
}

void DiBombPlayerController::LandingStep() {
    if (!(manualCheckingGround || controllerCheckingGround) || !_isJumping || !enableCheckLanding) return;
    _isJumping = false;
    if (characterState.Is(RUNNING)) {
        StartRunning();
    } else if (!isHoldingBomb) {
        TouchDown();
    }
}

bool DiBombPlayerController::ManualCheckingGround() {
    // Starting 1 above the position with length 1.3, the ray finds ground down to 0.3 below it.
    return Physics::Raycast(Position() + kUp, -kUp, jumpDistanceRaycaster, raycastMask).has_value();
}

// A bot's agent keeps it on the ground.
void DiBombPlayerController::OnPhysicsStep() {
    if (IsBot() || !IsControlledHere() || !_controller->IsEnabled()) return;
    _playerVelocity.y += GravityValue * Time::Delta() * dropWeight;
    // A small downward speed instead of zero keeps the controller pressed to the floor, so it goes
    // on reporting ground, and stops gravity from piling up while standing.
    if (_controller->IsGrounded() && _playerVelocity.y < 0) _playerVelocity.y = -0.5f;
    _controller->Move(_playerVelocity * Time::Delta());
}

void DiBombPlayerController::OnControllerHit(const Collision& hit) {
    if (hit.collider.Self().layer != Layers::Named("Ground")) return;
    // Points from the contact to the centre: standing at x 2 with the ledge touched at 1.7 gives
    // 0.3 outward, which InputStep doubles.
    edgeFallMovement = manualCheckingGround ? Vec3(0) : Vec3(Position().x - hit.point.x, 0, Position().z - hit.point.z);
}

void DiBombPlayerController::Detonate() {
    if (IsDie()) return;
    playerAudioController->PlayDiBombExplosions.HereOnly();
    isHoldingBomb = false;
    theBomb->Hide();
    theBombRig->Hide();
    // Swapped before Die, so the death clip starts on the normal set and isn't interrupted by the
    // change.
    playerAnimatorController->SetRuntimeAnimatorController(normalStateAnimator);
    Die();
}

void DiBombPlayerController::ServerDetonate() {
    Detonate();
    // The call skips the server, which has just detonated its own copy.
    RpcDetonate();
}

void DiBombPlayerController::Die() {
    if (IsDie()) return;
    // Nothing that is still on its way may bring it back: not a stun's end, nor a late idle or run.
    characterState.To(DIE);
    isPunching = false;
    // Punches and passes test this flag, so from now on the body can be neither stunned nor handed
    // the bomb.
    isPlayerFinish = true;
    _isGhostTransforming = true;
    if (const auto bot = Bot()) bot->BotDie();
    _controller->detectCollisions = false;
    Self().layer = Layers::Named("Ghost");
    stunEffect->Hide();
    explosionEffect->Show();
    gameController->OnPlayerFinishGame(uniquePlayerId);
    // CalculateScore reads this time, so it is set before the room controller hears of the finish.
    timeDie = NetworkTime::Now();
    if (IsServer()) {
        gameController->roomController->OnPlayerCompleteGame(*this);
        if (const auto bot = Bot()) bot->OnBotCompletedGame();
    }
    timeInState = 0;
    // Drops clip requests still waiting, which could otherwise cut into the death animation.
    playerAnimatorController->ClearAllTrigger();
    playerAnimatorController->PlayBombDeathAnimation();
    HideShadowWhenDie();
    playerAudioController->PlayDieSound.HereOnly();
    playerIndicator->Hide();
    // A ghost walks and jumps, but has nothing left to punch with.
    if (HasAuthority() && !IsBot()) gameController->uiController.As<DiBombUIController>()->punchBombBtn->Hide();
}

void DiBombPlayerController::GenerateDieEffect() {
    HideNameTxt();
    fakeShadow->Hide();
    if (IsBot()) {
        Log::Error("Bot Spawn Ghost");
        if (IsServer()) {
            BecomeGhost();
        } else {
            BecomeGhost.HereOnly();
        }
    } else if (HasAuthority()) {
        BecomeGhost.Ask();
    }
    // Hides two seconds after this clip event, unless OnUpdate reaches the network deadline first;
    // Hide cancels whichever call is still pending.
    calls.Invoke("Hide", 2, [this] { Hide(); });
}

void DiBombPlayerController::SpawnGhost() {
    ghost->Show();
    _controller->SetEnabled(true);
    if (IsBot() && IsServer()) {
        // The same two seconds as the wait for Hide, so the agent isn't handed to the ghost while
        // the body is still playing its death.
        Invoke(2, [this] {
            if (const auto agent = GetComponent<NavMeshAgent>()) ghost->InitAIPilot(agent);
        });
    }
}

void DiBombPlayerController::Hide() {
    calls.Cancel("Hide");
    // Gives control back: with this cleared and isGhost set, OnUpdate goes on to GhostStep.
    _isGhostTransforming = false;
    isGhost = true;
    characterModel->Hide();
    explosionEffect->Hide();
}

}  // namespace game::modes::pass_the_bomb
