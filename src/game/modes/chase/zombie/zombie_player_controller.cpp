/*
 * Carries a participant through its life as a person, a tree and a turned zombie, and settles who
 * can be caught. The device with authority reads the joystick and buttons and walks the body,
 * while deaths are judged on the server, which then sends RpcDie. The state, the tag and the layer
 * change together, because zombies pick their prey by tag and layer. Zombies that chase a
 * participant register with it, and becoming a tree or dying tells them to let go. Touches and
 * pushes from other devices reach the server as commands, which check the sender before they act.
 */
#include "game/modes/chase/zombie/zombie_player_controller.h"

#include "game/core/audio/sound_manager.h"
#include "game/core/clocks/fill_clocks.h"
#include "game/core/match/base_room_controller.h"
#include "game/core/players/own_marker.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/foundation/string_utils.h"
#include "game/modes/chase/zombie/bots/zombie_bot_controller.h"
#include "game/modes/chase/zombie/zombie_game_controller.h"
#include "game/modes/chase/zombie/zombie_ui_controller.h"
#include "game/modes/shared/controls.h"
#include "game/modes/shared/effects.h"

namespace game::modes::zombie {
namespace {

using Tags = StringUtils;

// A server that has not heard a tree end this long after its time ends it itself: a paused or silent owner keeps
// nobody safe for longer than the rest.
constexpr double kTreeGrace = 1;
// Seconds between two asks about the same participant while a touch lasts.
constexpr double kAskInterval = 0.3;

}  // namespace

void MoveByJoyStick::OnCreate() {
    walk.Attach(Self());
    dragSensity = RemoteConfigSDK::Data().drag_sensity;
}

void MoveByJoyStick::OnUpdate() {
    auto& participant = Self().Require<ZombiePlayerController>();
    if (!participant.HasStart() || participant.IsBot() || !participant.HasAuthority()) return;
    const Vec3 move = isReceiveInput && joyStick ? GroundDirection(*joyStick) : Vec3(0);
    // The state is left alone while input is off, so the joystick cannot set a tree running.
    if (isReceiveInput && joyStick) move != Vec3(0) ? participant.ChangeToMove() : participant.ChangeToIdle();
    walk.Walk(move, dragSensity);
}

void MoveByJoyStick::OnPhysicsStep() {
    const auto& participant = Self().Require<ZombiePlayerController>();
    // Falling does not ask whether input is accepted, so a body whose joystick is off still comes
    // down.
    if (participant.HasStart() && !participant.IsBot() && participant.HasAuthority()) walk.Fall();
}

void ZombiePlayerController::OnCreate() {
    BasePlayerController::OnCreate();
    zombieGameController = GlobalGameManager::GetGameController<ZombieGameController>();
    zombieUIController = ZombieUIController::Instance();
    moveByJoyStick = GetComponent<MoveByJoyStick>();
    controller = GetComponent<CharacterController>();
    inGameSmoothSyncTurning = GetComponent<InGameSmoothSyncTurning>();
    // The end of the blink is the end of the immunity. ApplyDeath, which cuts a blink short,
    // clears the flag itself.
    blickScript->OnBlinkDone.Subscribe(this, [this] { isImmotal = false; });
    if (const auto config = zombieGameController ? &zombieGameController->zombieGameConfig : nullptr) {
        // SetParameter does not carry this time, so it is taken here.
        timeImmortal = config->timeImmortal;
        transformTreeCooldown = config->transformTreeCooldown;
    }
}

// Only the device that moves a person walks it by its controller. Everywhere else, and for bots, it is a body that
// others meet.
void ZombiePlayerController::OnStartClient() {
    BasePlayerController::OnStartClient();
    const bool walksHere = !IsBot() && HasAuthority();
    controller->SetEnabled(walksHere);
    bodyCollider->SetEnabled(!walksHere);
}

void ZombiePlayerController::OnStartLocalPlayer() {
    BasePlayerController::OnStartLocalPlayer();
    controller->SetEnabled(true);
    bodyCollider->SetEnabled(false);
    moveByJoyStick->SetJoyStick(zombieUIController->joyStick);
    zombieGameController->camFollow->SetSpectatingCharacter(Self(), false);
}

Ref<ZombieBotController> ZombiePlayerController::Bot() const {
    return botController.As<ZombieBotController>();
}

void ZombiePlayerController::SetParameter(float playerSpeed, float timeTransformTree, float cooldown) {
    moveByJoyStick->walk.speed = playerSpeed;
    TIME_TRANSFORM_INTO_TREE = timeTransformTree;
    transformTreeCooldown = cooldown;
    // The dial on the tree has to run exactly as long as the tree, so it gets the same time.
    if (const auto dial = treeCountdown ? treeCountdown->GetComponent<FillQuadCountdown>() : nullptr)
        dial->timeCountDown = timeTransformTree;
    // The button belongs to the person at this device; a bot's or another participant's values
    // must not reach it.
    if (HasAuthority() && !IsBot()) zombieUIController->btnTransformToTree->SetCooldown(cooldown);
}

void ZombiePlayerController::GameSessionStart() {
    BasePlayerController::GameSessionStart();
    hasStart = true;
    if (IsBot()) botController->OnBotStartGame();
}

void ZombiePlayerController::GameSessionEnd() {
    BasePlayerController::GameSessionEnd();
    if (IsBot() && IsServer()) botController->OnBotCompletedGame();
}

// Pausing stops a run, and leaves a tree alone: the tree still ends on time.
void ZombiePlayerController::ProcessWhenOnApplicationPause(bool isPaused) {
    BasePlayerController::ProcessWhenOnApplicationPause(isPaused);
    if (HasAuthority()) ChangeToIdle();
}

void ZombiePlayerController::RegisterZombieChasing(const Ref<IZombiePlayerEvent>& chaser) {
    listZombieChasing.push_back(chaser);
}

void ZombiePlayerController::UnRegisterZombieChasing(const IZombiePlayerEvent* chaser) {
    // Also sweeps out entries whose zombie no longer exists.
    std::erase_if(listZombieChasing, [&](const auto& entry) { return !entry || entry == chaser; });
}

// The state and tag must have changed before this is called: each zombie looks round for new prey
// at once, and would otherwise take up the same participant again.
void ZombiePlayerController::NoticeZombiePlayerUnTargetable() {
    if (!IsServer()) return;
    std::erase_if(listZombieChasing, [](const auto& entry) { return !entry; });
    // Each lets go, and so leaves the list while it is gone through.
    const auto chasers = listZombieChasing;
    for (auto chaser = chasers.rbegin(); chaser != chasers.rend(); ++chaser) {
        // Tested again, since a chaser may vanish while the others are being told.
        if (*chaser) (*chaser)->NoticePlayerUnTargetable();
    }
}

void ZombiePlayerController::OnUpdate() {
    if (!hasStart) return;
    if (IsTree()) CountTree();
    if (IsBot() || !HasAuthority()) return;
    ReadButtons();
    ReadDebugKeys();
}

// By the network's clock, so that a pause on the way neither shortens nor stretches it.
void ZombiePlayerController::CountTree() {
    const double held = NetworkTime::Now() - treeSince;
    // With a tree of 5 seconds, the device in control ends it just after 5, and the server steps
    // in only once 6 have passed.
    if (IsControlledHere()) {
        if (held > TIME_TRANSFORM_INTO_TREE) EndTree();
    } else if (IsServer() && held > TIME_TRANSFORM_INTO_TREE + kTreeGrace) {
        Log::Info("The tree of {} ends without word from its owner", playerName);
        EndTree.Ask();
    }
}

void ZombiePlayerController::ReadButtons() {
    if (ButtonDown(inputConfig, Zanto_InputType::TRANSFORM_TREE)) ClientTransformIntoTree();
    if (ButtonDown(inputConfig, Zanto_InputType::END_TRANSFORM)) ClientEndTransformIntoTree();
}

// Each acts on this device alone, except the first.
void ZombiePlayerController::ReadDebugKeys() {
    if (DebugKeyDown(Key::T)) ClientTransformIntoTree();
    if (DebugKeyDown(Key::B)) TransformIntoZombie();
    if (DebugKeyDown(Key::D) || DebugKeyDown(Key::Up)) Die();
    if (DebugKeyDown(Key::Right)) TransformIntoTree();
    if (DebugKeyDown(Key::Left)) EndTransformIntoTree();
}

void ZombiePlayerController::ClientTransformIntoTree() {
    // The buttons change only when the tree was accepted; a refusal leaves them as they are.
    if (isZombie || !BecomeTree()) return;
    zombieUIController->StartTransformTree();
}

void ZombiePlayerController::ClientEndTransformIntoTree() {
    EndTree();
}

bool ZombiePlayerController::TransformIntoTree() {
    // Blinking refuses a new tree, so the immunity after one tree has to run out before the next
    // can begin.
    if (isZombie || hasDied || IsImmortal() || IsTree()) return false;
    inGameSmoothSyncTurning->ChangeToStaticState();
    SpawnEffect(transformTreeEffect, Position());
    characterState = ZombiePlayerState::TREE;
    SetTagAndLayer(Tags::TAG_TREE, Tags::LAYER_TREE);
    SoundManager::Instance().PlayMagicExplosion();
    ShowLook(true);
    treeSince = NetworkTime::Now();
    // The agent goes off before the obstacle comes on, since an agent and an obstacle on one body
    // would work against each other. EndTransformIntoTree undoes them in the opposite order.
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    navMeshObstacle->SetEnabled(true);
    if (HasAuthority()) moveByJoyStick->DisableReceiveInput();
    NoticeZombiePlayerUnTargetable();
    canTransformTree = false;
    return true;
}

bool ZombiePlayerController::EndTransformIntoTree() {
    // A tree may be ended by its owner, by its time or by the server; whichever comes second finds
    // no tree and returns false.
    if (isZombie || !IsTree()) return false;
    SpawnEffect(transformTreeEffect, Position());
    SoundManager::Instance().PlaySfx("modes/zombie/untree");
    inGameSmoothSyncTurning->ChangeToDynamicState();
    ShowLook(false);
    // Set before the player's tag comes back, so that a zombie reacting to the tag meets someone
    // who cannot die yet.
    isImmotal = true;
    blickScript->Blink(timeImmortal);
    characterState = ZombiePlayerState::IDLE;
    playerAnimatorController->PlayIdleAnimation();
    // A bot wears the player's tag from here on, as people do.
    SetTagAndLayer(Tags::TAG_PLAYER, Tags::LAYER_PLAYER);
    navMeshObstacle->SetEnabled(false);
    // On clients the agent stays off.
    if (navMeshAgent && IsServer()) navMeshAgent->SetEnabled(true);
    if (HasAuthority() && !IsBot()) {
        moveByJoyStick->EnableReceiveInput();
        zombieUIController->EndTransformTree();
    }
    if (const auto bot = Bot(); bot && IsServer()) {
        bot->EndTransformTree();
        // A bot has no button to time its cooldown, so a timer gives it back the right to become a
        // tree.
        Invoke(transformTreeCooldown, [this] { SetCanTransformTree(); });
    }
    return true;
}

// Goes from IDLE to RUNNING and nowhere else: a repeat while running, or a call inside a tree,
// changes nothing and returns false.
bool ZombiePlayerController::ClientChangeToMove() {
    if (characterState != ZombiePlayerState::IDLE) return false;
    characterState = ZombiePlayerState::RUNNING;
    // The zombie's call returns void, and a conditional needs both sides to agree, hence the cast.
    isZombie ? zombieAnimatorController->PlayRunAnimation() : (void)playerAnimatorController->PlayRunAnimation();
    if (moveByJoyStick) moveByJoyStick->walk.SetMoving(true);
    return true;
}

// Never out of a tree: a late echo or a pause must not end it early.
bool ZombiePlayerController::ClientChangeToIdle() {
    if (characterState != ZombiePlayerState::RUNNING) return false;
    characterState = ZombiePlayerState::IDLE;
    isZombie ? zombieAnimatorController->PlayIdleAnimation() : (void)playerAnimatorController->PlayIdleAnimation();
    if (moveByJoyStick) moveByJoyStick->walk.SetMoving(false);
    return true;
}

// A tree and the blink after it protect for a while; the other tests keep out those already caught
// or finished.
bool ZombiePlayerController::CanDie() const {
    return !hasDied && !isPlayerFinish && !isZombie && !IsImmortal() && !IsTree();
}

bool ZombiePlayerController::Die() {
    if (!CanDie()) return false;
    ApplyDeath();
    return true;
}

// Die comes last in the test because it changes the state. RpcDie follows only a death that took
// effect, so a touch that lasts does not send it again and again.
bool ZombiePlayerController::ServerDie() {
    if (!IsServer() || zombieGameController->IsEndGame() || !Die()) return false;
    RpcDie();
    return true;
}

namespace {

// The participant that a connection plays, if any.
Ref<ZombiePlayerController> PlayedBy(const NetworkConnection& sender) {
    for (const auto& participant : GlobalGameManager::RoomController()->Participants<ZombiePlayerController>()) {
        // Compared by address, so the sender has to be the very connection object that owns the
        // participant.
        if (participant->Owner() == &sender) return participant;
    }
    return nullptr;
}

}  // namespace

// The server goes by its own record of the sender: the request counts if that connection's
// participant is a zombie here. ServerDie then still applies CanDie to the one touched.
void ZombiePlayerController::ServerDieAskedBy() {
    const auto killer = PlayedBy(Sender());
    if (!killer || !killer->IsZombie()) {
        Log::Warning("CmdDie on {} was dropped: connection {} has no zombie", playerName.Get(), Sender().connectionId);
        return;
    }
    Log::Info("Cmd Die here");
    ServerDie();
}

// On the server the catch takes effect at once; elsewhere it is a request. Testing CanDie first
// saves requests about people this device already sees as protected or caught.
void ZombiePlayerController::Kill(ZombiePlayerController& target) {
    if (&target == this || !target.CanDie()) return;
    if (IsServer()) {
        target.ServerDie();
        return;
    }
    const double now = NetworkTime::Now();
    // Asked at 10.0, a touch at 10.2 is dropped and one at 10.4 asks again. The time is kept on
    // the target, so touching somebody else is not held back.
    if (now < target.askedToDieAt + kAskInterval) return;
    target.askedToDieAt = now;
    target.CmdDie();
}

// Whatever brings it, it plays once here. The server has judged it, so a device that still sees a tree or a blink
// follows the server.
void ZombiePlayerController::ApplyDeath() {
    if (hasDied) return;
    hasDied = true;
    if (IsTree()) {
        // isZombie is still false, so this brings back the person's parts, which
        // TransformIntoZombie then hides.
        ShowLook(false);
        navMeshObstacle->SetEnabled(false);
        inGameSmoothSyncTurning->ChangeToDynamicState();
    }
    // Set before TransformIntoZombie, which picks its clip by this state.
    characterState = ZombiePlayerState::IDLE;
    blickScript->StopBlink();
    isImmotal = false;

    zombieGameController->OnPlayerFinishGame(uniquePlayerId);
    timeDie = NetworkTime::Now();
    SoundManager::Instance().PlayDie();
    SoundManager::Instance().PlaySfx("modes/zombie/bite");
    isPlayerFinish = true;
    TransformIntoZombie();
    NoticeZombiePlayerUnTargetable();
    if (HasAuthority() && !IsBot()) {
        moveByJoyStick->walk.speed = zombieGameController->zombieGameConfig.zombieSpeed;
        // A death that cuts a tree short finds input still off; without this the new zombie could
        // not walk.
        moveByJoyStick->EnableReceiveInput();
    }
    // The result is reported by the server alone, so one death counts once.
    if (IsServer()) zombieGameController->roomController->OnPlayerCompleteGame(*this);
}

void ZombiePlayerController::TransformIntoZombie() {
    if (isZombie) return;
    SpawnEffect(becomeZombieEffect, Position());
    SoundManager::Instance().PlaySfx("modes/zombie/groan");
    if (HasAuthority() && !IsBot()) zombieUIController->HideTreeButtons();
    for (const auto& part : characterRenderParts) part->Hide();
    for (const auto& part : zombieRenderParts) part->Show();
    // After ApplyDeath the state is IDLE. The run clip serves a change that comes in mid-run, as
    // from the debug key.
    characterState == ZombiePlayerState::RUNNING ? zombieAnimatorController->ForcePlayRunAnimation()
                                                 : zombieAnimatorController->ForcePlayIdleAnimation();
    SetTagAndLayer(Tags::TAG_ZOMBIE, Tags::LAYER_ZOMBIE);
    isZombie = true;
    // The "YOU" goes over the head that is seen now.
    if (const auto marker = youTag ? youTag->GetComponent<OwnMarker>() : nullptr) {
        Object& look = zombieAnimatorController->Self();
        marker->Follow(look, look.Require<Animator>().Bone("Head"));
    }
    // Bots are run by the server, so their change to hunting starts there.
    if (const auto bot = Bot(); bot && IsServer()) bot->StartRoutine(bot->IEBecomeZombie());
}

// A zombie catches whoever it runs into; a person bumps the others aside.
void ZombiePlayerController::OnControllerHit(const Collision& collision) {
    if (!hasStart || IsBot() || !HasAuthority()) return;
    // The collider hit may sit on a child, so the participant is looked for upwards from it.
    const auto other = collision.collider.Self().GetComponentInParent<ZombiePlayerController>();
    if (!other || other == this) return;
    const std::string& tag = other->Self().tag;
    if (isZombie) {
        if (tag == Tags::TAG_PLAYER || tag == Tags::TAG_BOT) Kill(*other);
        return;
    }
    // A bot can be bumped only once it has been a tree, for until then it wears its own tag.
    if (tag != Tags::TAG_PLAYER || isPlayerFinish) return;
    const double now = NetworkTime::Now();
    // At most one push for each target per interval, however long the two bodies touch.
    if (now < other->pushedAt + kAskInterval) return;
    other->pushedAt = now;
    const Vec3 away = Normalize(Flat(other->Position() - Position()));
    if (IsServer()) {
        other->RelayPush(away, pushSpeed);
    } else {
        other->CmdGetPush(away, pushSpeed);
    }
}

void ZombiePlayerController::ServerPush(Vec3 pushDirection, float speed) {
    // Unlike a catch, a push is open to any connection that plays a participant.
    if (!PlayedBy(Sender())) {
        Log::Warning("CmdGetPush on {} was dropped: connection {} plays no part", playerName.Get(),
                     Sender().connectionId);
        return;
    }
    RelayPush(pushDirection, speed);
}

void ZombiePlayerController::RelayPush(Vec3 pushDirection, float speed) {
    const Vec3 flat = Flat(pushDirection);
    const bool isFinite = std::isfinite(speed) && std::isfinite(flat.x) && std::isfinite(flat.z);
    // A NaN or infinite value would spread to each device through the RPC, and a zero direction
    // cannot be normalized.
    if (!isFinite || flat == Vec3(0) || speed <= 0) return;
    // The sender's speed is capped at this participant's own pushSpeed: with a cap of 5, a request
    // for 50 goes out as 5 and one for 3 stays 3.
    RpcGetPush(Normalize(flat), std::min(speed, pushSpeed));
}

void ZombiePlayerController::GetPush(Vec3 pushDirection, float speed) {
    // The push moves the body only on the device that walks it by its controller; elsewhere it
    // does nothing.
    if (!HasAuthority() || !controller->IsEnabled()) return;
    Log::Info("Get push...");
    controller->SimpleMove(Normalize(pushDirection) * speed);
}

// Swaps the tree with whichever look isZombie names at the moment of the call, so the flag must be
// right beforehand.
void ZombiePlayerController::ShowLook(bool tree) const {
    treeRendere->SetActive(tree);
    treeCountdown->SetActive(tree);
    for (const auto& part : isZombie ? zombieRenderParts : characterRenderParts) part->SetActive(!tree);
}

void ZombiePlayerController::SetTagAndLayer(const char* tag, const char* layer) {
    Self().tag = tag;
    const int number = Layers::Named(layer);
    Self().layer = number;
    // The zombies' sphere casts choose colliders by layer, so the child bodies have to follow. A
    // child that is not found is passed over, and the children's tags stay as they were.
    for (const char* body : {"Body", "ZombieBody"}) {
        if (const auto part = Self().TryFind(body)) part->layer = number;
    }
}

}  // namespace game::modes::zombie
