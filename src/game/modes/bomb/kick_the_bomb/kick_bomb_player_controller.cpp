/*
 * Turns a phone's input or a bot's orders into relayed state changes, a kick's foot contact into a
 * pushed bomb or a stunned rival, and a blast into a death clip and a ghost. A kick starts in
 * ThrowKick, which plays a clip through Kick; the foot's trigger then calls Punch, and the clip's
 * EndPunch event ends the kick. characterState decides what input and late events may still do.
 * After a death, _isGhostTransforming holds OnUpdate back until Hide clears it.
 */
#include "game/modes/bomb/kick_the_bomb/kick_bomb_player_controller.h"

#include "game/core/players/base_bot_controller.h"
#include "game/core/players/player_audio_controller.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/modes/bomb/kick_the_bomb/bomb_controller.h"
#include "game/modes/bomb/kick_the_bomb/bots.h"
#include "game/modes/bomb/kick_the_bomb/kick_bomb_presentation.h"
#include "game/modes/bomb/kick_the_bomb/kick_bomb_rules.h"
#include "game/modes/shared/controls.h"
#include "game/modes/shared/effects.h"
#include "platform/net/session/network_client.h"
#include "platform/net/smoothing/transform_smoother.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigidbody.h"

namespace game::modes::kick_the_bomb {
namespace {

using enum BombCharacterState;

// Used for two waits: from the death effect until the body is hidden, and from the ghost's
// appearance until a bot's pilot starts.
constexpr float kSecondsToBecomeAGhost = 2;
constexpr float kRadiansToDegrees = 57.29578f;
// Lies well above _glitchYPosition (-3), so the frame after a rescue does not ask for another.
const Vec3 kGlitchRescue{0, 0.5f, 0};

Ref<KickBombBotController> BotOf(const BasePlayerController& player) {
    return player.botController.As<KickBombBotController>();
}

}  // namespace

void KickBombGamePlayerController::OnCreate() {
    BasePlayerController::OnCreate();
    gameController = GlobalGameManager::GetGameController<KickBombGameController>();
    _controller = GetComponent<CharacterController>();
    // A remote value of 0 or less keeps the default of 1.25; a factor of 0 would leave Move unable
    // to carry anyone.
    if (const auto& remote = RemoteConfigSDK::Data(); remote.drag_sensity > 0) dragSensity = remote.drag_sensity;

    footHitBox->onTriggerEnterAction.Subscribe(this, &Kicker::Punch);
    Animator& animator = playerAnimatorController->Self().Require<Animator>();
    // A person's kicks are judged on their phone; a bot's on every device, whose server runs the bombs it meets and
    // whose clients report the rivals it meets.
    striker.Attach(*this, animator, *footHitBox, [this] { return IsBot() || HasAuthority(); });
    // EndPunch is what normally ends a standing kick: OnUpdate reads no input during ATTACK, so
    // without this event the character would stay rooted.
    animator.OnEvent("EndPunch").Subscribe(this, &Kicker::IdleAnimationEvent);
    animator.OnEvent("GenerateDieEffect").Subscribe(this, &Kicker::GenerateDieEffect);
}

void KickBombGamePlayerController::OnStartClient() {
    BasePlayerController::OnStartClient();
    attackRangeObj->SetActive(HasAuthority());
}

void KickBombGamePlayerController::OnStartLocalPlayer() {
    BasePlayerController::OnStartLocalPlayer();
    if (const auto ui = KickBombUIController::Instance()) joystick = ui->joystick;
    Self().layer = Layers::Named("MyPlayer");
}

void KickBombGamePlayerController::GameSessionStart() {
    BasePlayerController::GameSessionStart();
    hasStartGame = true;
    // A bot's state machine runs on the server, so the clients' copies of the bot are not started.
    if (IsBot() && IsServer()) botController->OnBotStartGame();
}

void KickBombGamePlayerController::GameSessionEnd() {
    // OnUpdate reads no input once this is false, so a person can neither run nor kick after the
    // session.
    hasStartGame = false;
    if (IsBot() && IsServer()) botController->OnBotCompletedGame();
}

void KickBombGamePlayerController::SetFollowingCharacter(bool isFollowing) {
    BasePlayerController::SetFollowingCharacter(isFollowing);
    // Die has already hidden the range, and following a dead character must not bring it back.
    if (!IsDie()) attackRangeObj->SetActive(isFollowing);
    if (playerIndicator) playerIndicator->SetActive(isFollowing && !IsDie());
}

bool KickBombGamePlayerController::CanPressButton() const {
    return !isPlayerFinish && !IsStunned() && BasePlayerController::CanPressButton();
}

void KickBombGamePlayerController::ProcessWhenOnApplicationPause(bool isPaused) {
    BasePlayerController::ProcessWhenOnApplicationPause(isPaused);
    // Runs on pausing and on resuming alike, as isPaused is not looked at; a runner whose stick is
    // no longer read does not go on running.
    ChangeToIdle();
}

EventParameters KickBombGamePlayerController::InduceDataForEndStatusEvent() const {
    const auto ui = KickBombUIController::Instance();
    const int played = ui && ui->clockController ? ui->clockController->currentTime : 0;
    return {{"time", CoreAnalytic::HelperRoundUpTimeBy15(played)}};
}

void KickBombGamePlayerController::OnUpdate() {
    // On a client the match's controllers may wake after the characters.
    if (!gameController) gameController = GlobalGameManager::GetGameController<KickBombGameController>();
    if (!gameController) return;
    // Comes before the ghost check, so a body that falls through the ground during its death clip
    // is brought back too.
    if (IsControlledHere() && Position().y < _glitchYPosition) ResetPositionWhenGlitch();
    if (_isGhostTransforming) return;
    if (!IsControlledHere() || gameController->isPlayingCutScene) return;
    if (DebugKeyDown(Key::T)) TakeStun(stunTime);
    // Returning here also halts the kick cooldown: 0.4 seconds left at the moment of a stun are
    // still 0.4 when it ends.
    if (characterState.Is(STUN) || IsDie()) return;

    // Counted before the bot check below, because BotCheckAndKickBomb waits for it to reach 0.
    kickCooldownCounter = std::max(kickCooldownCounter - Time::Delta(), 0.f);
    if (IsBot() || !hasStartGame) return;
    if (characterState.Is(RUNNING) || characterState.Is(IDLE)) {
        ProcessInput();
        timeInState += Time::Delta();
    }
}

void KickBombGamePlayerController::OnPhysicsStep() {
    if (!IsControlledHere() || !_controller->IsEnabled()) return;
    // Standing on the ground clears the fall; in the air the speed grows each step. From rest,
    // with steps of 0.02 seconds, it goes 0, -0.196, -0.392 units a second. Move handles the
    // ground plane alone, so height changes come from here.
    fallSpeed = _controller->IsGrounded() && fallSpeed <= 0 ? 0 : fallSpeed + GravityValue * Time::Delta();
    if (fallSpeed != 0) _controller->Move(kUp * fallSpeed * Time::Delta());
}

void KickBombGamePlayerController::ResetPositionWhenGlitch() {
    Log::Warning("Glitch , Reset position ");
    _controller->SetEnabled(false);
    if (const auto smoother = GetComponent<TransformSmoother>(); smoother && smoother->IsDriver()) {
        smoother->Teleport(kGlitchRescue, Self().Rotation());
    } else {
        Self().SetPosition(kGlitchRescue);
    }
    // Falling from 0.5 to -3 builds up about 8.3 units a second; kept, that speed would drive the
    // character down again from the rescue point.
    fallSpeed = 0;
    _controller->SetEnabled(true);
}

void KickBombGamePlayerController::ProcessInput() {
    if (!joystick)
        if (const auto ui = KickBombUIController::Instance()) joystick = ui->joystick;
    const Vec3 way = joystick ? GroundDirection(*joystick) : Vec3(0);
    if (way != Vec3(0)) {
        // Asked for while the state is something else, so a stick held during a run does not send
        // a relay every frame.
        if (!characterState.Is(RUNNING)) ChangeToRun();
        Move(way);
    } else if (characterState.Is(RUNNING) && !isPunching) {
        ChangeToIdle();
    }
    if (isPlayerFinish) return;
    if (ButtonDown(inputConfig, Zanto_InputType::PUNCH)) {
        CoreAnalytic::LogEvent("bomb_runner_punch_click");
        // Punch spends this flag on the first hit it records, so one press logs at most one hit
        // however many colliders the foot meets.
        canLogPunchEvent = true;
        ThrowKick();
    } else if (DebugKeyDown(Key::A)) {
        ThrowKick();
    }
}

// Takes the direction alone: (0.3, 0, 0.4) becomes (0.6, 0, 0.8), so a stick pushed halfway runs
// at full speed. With the defaults that is 6 * 1.25 = 7.5 units a second. A direction without a
// ground part does nothing, since it has no facing to turn to.
void KickBombGamePlayerController::Move(Vec3 direction) {
    const Vec3 way = Normalize(Flat(direction));
    if (way == Vec3(0)) return;
    const Quat facing = LookRotation(way, kUp);
    // 14 radians are about 802 degrees, so a frame of 1/60 second turns the character by at most
    // some 13 degrees.
    Self().SetRotation(RotateTowards(Self().Rotation(), facing, rotateSpeed * kRadiansToDegrees * Time::Delta()));
    _controller->Move(way * speed * dragSensity * Time::Delta());
}

void KickBombGamePlayerController::Idle() {
    // A refused change, such as a late idle after DIE, must leave the clip and timeInState alone.
    if (!characterState.To(IDLE)) return;
    timeInState = 0;
    playerAnimatorController->PlayIdleAnimation();
}

void KickBombGamePlayerController::Run() {
    if (!characterState.To(RUNNING)) return;
    timeInState = 0;
    playerAnimatorController->PlayRunAnimation();
}

void KickBombGamePlayerController::Kick() {
    if (IsDie() || isPlayerFinish) return;
    // Set before the state is looked at, so a kick that arrives during ATTACK or STUN plays no
    // clip and still starts the cooldown.
    kickCooldownCounter = kickCooldown;
    if (characterState.Is(IDLE)) {
        isPunching = true;
        playerAnimatorController->animator->Restart("Kick_Idle");
        characterState.To(ATTACK);
        timeInState = 0;
    } else if (characterState.Is(RUNNING)) {
        isPunching = true;
        playerAnimatorController->animator->Restart("Kick_Running");
    }
}

// Ends a standing kick. A character that is RUNNING, stunned or dead keeps its state, but
// isPunching is cleared in every case, which lets ProcessInput idle a runner whose stick was let
// go.
void KickBombGamePlayerController::IdleAnimationEvent() {
    isPunching = false;
    if (characterState.Is(RUNNING) || characterState.Is(STUN) || IsDie()) return;
    striker.Close();
    Idle();
}

void KickBombGamePlayerController::Punch(Collider& collider) {
    // A person's kick seen on somebody else's device stops here, as that person's own phone judges
    // it; a bot's goes on everywhere.
    if (!IsControlledHere() && !IsBot()) return;
    bool kickedBomb = false;
    bool kickedPlayer = false;
    if (collider.HasTag(GameTags::BOMB_TAG)) {
        if (const auto bomb = collider.GetComponentInParent<BombController>()) kickedBomb = KickBomb(*bomb);
    } else if (collider.HasTag(GameTags::PLAYER_TAG)) {
        const auto other = collider.GetComponentInParent<Kicker>();
        // The foot can touch its own body, which must not count as a rival.
        kickedPlayer = other && other->uniquePlayerId != uniquePlayerId;
    }

    // The exchange stands last on purpose: a touch that hit neither a bomb nor a rival leaves the
    // flag set for the next contact of the same kick.
    if ((kickedBomb || kickedPlayer) && HasAuthority() && std::exchange(canLogPunchEvent, false)) {
        EventParameters record;
        if (kickedBomb) record.emplace_back("bomb", 1);
        if (kickedPlayer) record.emplace_back("player", 1);
        CoreAnalytic::LogEvent("bomb_runner_punch", record);
    }
    PunchOther(collider);
}

// The device that moves the kicker runs the bomb: a person's phone once the bomb is handed over, the server for a bot.
bool KickBombGamePlayerController::KickBomb(BombController& bomb) {
    // Returning false also keeps a bomb that has gone off out of the punch record.
    if (bomb.isExplored) return false;
    const bool runsHere = IsControlledHere();
    if (runsHere && !IsBot() && !bomb.HasAuthority()) {
        RequestAuthority(bomb.Self());
        ShowHit(bomb.Position());
    } else {
        ShowHitEffect(bomb.Position());
    }
    if (runsHere && IsBot()) {
        // The server takes back a bomb that a person ran, so that its smoother carries the bot's kick.
        if (const auto identity = bomb.GetComponent<NetworkIdentity>(); identity && identity->Owner()) {
            identity->RemoveClientAuthority();
        }
        bomb.isMovingByServer = true;
    }
    if (runsHere) {
        playerAudioController->PlayPunchBombSound();
    } else {
        playerAudioController->PlayPunchBombSound.HereOnly();
    }
    // The push points from the kicker to the bomb on the ground plane: from (1, 0, 2) to a bomb at
    // (2, 0.5, 2) it is (1, 0, 0). It is passed on at its raw length, which depends on how far
    // apart the two stand.
    if (runsHere) bomb.GetKick({bomb.Position().x - Position().x, 0, bomb.Position().z - Position().z});
    return true;
}

// A stun is asked for by every device on which the foot met the rival, and a headless server sees no feet.
void KickBombGamePlayerController::PunchOther(const Collider& collider) {
    if (!collider.HasTag(GameTags::PLAYER_TAG) && !collider.HasTag(GameTags::BOT_TAG)) return;
    const auto victim = collider.GetComponentInParent<Kicker>();
    if (!victim || victim == this || !IsClient()) return;
    playerAudioController->PlayPunchBombSound.HereOnly();
    victim->TakeStun.Ask(victim->stunTime);
}

// Every blow shows, on whoever can still be hit.
bool KickBombGamePlayerController::FeelsTheBlow() {
    if (isPlayerFinish) return false;
    ShowHitEffect(Position());
    return true;
}

// The states have already turned it STUN; a second blow, or one after a death, does not come here.
void KickBombGamePlayerController::Stun() {
    // The stun's clip can cut the kick off before EndPunch, so the flag is cleared by hand; left
    // set, it would keep ProcessInput from idling the character after a run.
    isPunching = false;
    striker.Close();
    stunEffect->Show();
    playerAnimatorController->PlayStun();
    if (const auto bot = BotOf(*this)) bot->Stun();
}

// The states have already turned it IDLE.
void KickBombGamePlayerController::EndStun() {
    stunEffect->Hide();
    playerAnimatorController->EndStun();
    if (IsControlledHere()) ChangeToIdle();
    // The bot keeps a state of its own beside characterState, so the end of the stun must be told
    // to it as well.
    if (const auto bot = BotOf(*this); bot && IsServer()) bot->ChangeState(KickBombBotState::IDLE);
}

void KickBombGamePlayerController::ShowHitEffect(Vec3 position) {
    // A server without a client has nobody to show the effect to.
    if (NetworkClient::Active()) SpawnEffect(kickEffectPrefab, position + effectSpawnOffset);
}

void KickBombGamePlayerController::RotateTo(const Object& target) {
    const Vec3 way = Flat(target.Position() - Position());
    // A target straight above or below gives no ground direction to look along, so the present
    // facing stays. Unlike Move, this turns at once.
    if (glm::length(way) > 1e-4f) Self().SetRotation(LookRotation(way, kUp));
}

// Throws a kick at the first suitable bomb the query returns, not necessarily the nearest. True
// means that a kick was asked for, not that it landed: the push still depends on the foot's
// trigger reaching Punch.
bool KickBombGamePlayerController::BotCheckAndKickBomb() {
    if (kickCooldownCounter > 0) return false;
    // With the defaults the sphere reaches from 0.7 below the pivot to 1.9 above it.
    const Vec3 centre = Position() + kUp * gizmoDrawOffsetFromPivot;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, boxDetectionSize)) {
        if (!collider->HasTag(GameTags::BOMB_TAG)) continue;
        const auto bomb = collider->GetComponentInParent<BombController>();
        // Leaves alone a bomb about to go off, one still in the air and one already on its way.
        if (!bomb || bomb->IsDanger() || !bomb->IsGrounded || bomb->IsMoving()) continue;
        // Facing the bomb first makes the clip swing the foot towards it.
        RotateTo(bomb->Self());
        ThrowKick();
        return true;
    }
    return false;
}

// The death clip, its effect and the ghost always follow, whatever arrives late.
void KickBombGamePlayerController::Die() {
    // Its own state, not the synchronised finish, which can arrive before the word of the death.
    if (IsDie()) return;
    if (!gameController) gameController = GlobalGameManager::GetGameController<KickBombGameController>();
    // Nothing has changed yet at this point, so a later call can still carry out the death.
    if (!gameController) return;
    gameController->OnPlayerFinishGame(uniquePlayerId);
    isPlayerFinish = true;
    ShowHitEffect(Position());
    // CalculateScore turns this moment into the score, so whoever lasts longer scores higher.
    timeDie = NetworkTime::Now();
    // Stops OnUpdate, apart from the glitch rescue, until Hide runs.
    _isGhostTransforming = true;
    if (IsServer()) {
        gameController->roomController->OnPlayerCompleteGame(*this);
        if (IsBot()) botController->OnBotCompletedGame();
    }

    characterState.To(DIE);
    timeInState = 0;
    isPunching = false;
    Self().layer = Layers::Named("Ghost");
    _controller->detectCollisions = false;
    stunEffect->Hide();
    // A trigger still waiting from a run, an idle or a stun could otherwise pull the animator out
    // of the death clip.
    playerAnimatorController->ClearAllTrigger();
    playerAnimatorController->PlayBombDeathAnimation();
    HideShadowWhenDie();
    if (IsControlledHere()) playerAudioController->PlayDieSound();
    if (playerIndicator) playerIndicator->Hide();
    attackRangeObj->Hide();
    striker.Close();
    if (const auto body = GetComponent<Rigidbody>()) body->isKinematic = true;
    // What the smoother still holds from before the blast would slide the body on; the ghost moves it again.
    if (const auto smoother = GetComponent<TransformSmoother>(); smoother && !IsControlledHere()) {
        smoother->SetEnabled(false);
    }

    // The rest concerns the screen of the person who died.
    if (!HasAuthority()) return;
    if (gameController->IsLocalPlayMode()) gameController->uiController->ShowX2SpeedButton();
    if (const auto ui = KickBombUIController::Instance()) ui->ShowDeathIndicator();
}

void KickBombGamePlayerController::GenerateDieEffect() {
    HideNameTxt();
    attackRangeObj->Hide();
    // Devices that merely watch a person die get a stand-alone effect, parented to the body so
    // that it moves along, and Hide removes it from view.
    if (!IsControlledHere() && !IsBot() && ghostEffPrefab) {
        Object& effect = Instantiate(ghostEffPrefab, {.position = Position() + kUp});
        effect.SetParent(Self());
        _ghostInstance = effect;
    }
    if (IsControlledHere()) {
        if (IsBot()) Log::Error("Bot Spawn Ghost");
        BecomeGhost();
    }
    // Counted from the clip's event, not from Die, so the body stays until the effect has had its
    // time.
    Invoke(kSecondsToBecomeAGhost, [this] { Hide(); });
}

void KickBombGamePlayerController::SpawnGhost() {
    ghost->Show();
    if (IsBot() && IsServer()) {
        Invoke(kSecondsToBecomeAGhost, [this] {
            // Looked up when the wait is over; a ghost without a pilot component simply gets no
            // pilot.
            if (const auto pilot = ghost->GetComponent<GhostAIController>()) pilot->InitAIPilot();
        });
    }
}

// Hides the model and not the whole object, which still carries the ghost. The smoother that Die
// switched off on watching devices comes back here, so the ghost's movement reaches them.
void KickBombGamePlayerController::Hide() {
    _isGhostTransforming = false;
    if (_ghostInstance) _ghostInstance->Hide();
    characterModel->Hide();
    if (const auto smoother = GetComponent<TransformSmoother>()) smoother->SetEnabled(true);
}

}  // namespace game::modes::kick_the_bomb
