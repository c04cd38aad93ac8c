#include "game/modes/score/box_stealing/player.h"

#include "game/core/audio/sound_manager.h"
#include "game/modes/score/box_stealing/bot_controller.h"
#include "game/modes/score/box_stealing/cuop_qua_game_controller.h"
#include "game/modes/score/box_stealing/scenery.h"
#include "game/modes/score/box_stealing/score_boxes.h"
#include "game/modes/shared/controls.h"
#include "game/modes/shared/effects.h"
#include "platform/net/smoothing/transform_smoother.h"

namespace game::modes::box_stealing {
namespace {

constexpr float kMovingSpeed = 0.1f;  // units a second: at or below it, a thief stands
// Where a carried box rides: held out in front, where the hugging arms meet it. Any nearer, and at chest height, it
// sinks into the thief's big head.
constexpr Vec3 kCarried{0, 1.15f, 0.62f};

}  // namespace

void PlayerState::Enter() {
    if (!Owner.IsDriven() || !Owner.agent->IsEnabled()) return;
    ChangeMoveState(glm::length(Owner.agent->Velocity()) <= kMovingSpeed ? MoveState::Idle : MoveState::Run);
}

void PlayerState::Update() {
    if (!Owner.IsDriven() || !Owner.agent->IsEnabled()) return;
    const bool isMoving = glm::length(Owner.agent->Velocity()) > kMovingSpeed;
    if (currentMoveState == MoveState::Run && !isMoving) ChangeMoveState(MoveState::Idle);
    if (currentMoveState == MoveState::Idle && isMoving) ChangeMoveState(MoveState::Run);
}

// Only a change is sent, so a thief that keeps running costs nothing.
void PlayerState::ChangeMoveState(MoveState newMoveState) {
    if (newMoveState == currentMoveState) return;
    currentMoveState = newMoveState;
    if (newMoveState == MoveState::None || !Owner.IsDriven()) return;
    using Clips = CuopQuaAnimatorController;
    const std::string_view clip = Clip(newMoveState);
    if (clip == Clips::Idle) Owner.ChangeToIdle();
    if (clip == Clips::Run) Owner.ChangeToRun();
    if (clip == Clips::IdleWithBox) Owner.ChangeToIdleWithBox();
    if (clip == Clips::RunWithBox) Owner.ChangeToRunWithBox();
}

std::string_view StateNoBox::Clip(MoveState moveState) const {
    return moveState == MoveState::Run ? CuopQuaAnimatorController::Run : CuopQuaAnimatorController::Idle;
}

std::string_view StateHoldBox::Clip(MoveState moveState) const {
    return moveState == MoveState::Run ? CuopQuaAnimatorController::RunWithBox : CuopQuaAnimatorController::IdleWithBox;
}

// A box can go from its hands without a store: its carrier's copy of it left with a thief who left.
void StateHoldBox::Update() {
    PlayerState::Update();
    if (Owner.IsDriven() && !Owner.BoxInHand) {
        Owner.IsInHold = false;
        Owner.ChangeState(Owner.NoBox());
    }
}

void Player::OnCreate() {
    BasePlayerController::OnCreate();
    noBox = std::make_unique<StateNoBox>(*this);
    holdBox = std::make_unique<StateHoldBox>(*this);
    agent = GetComponent<NavMeshAgent>();
    agent->speed = maxSpeed;
    agent->updateRotation = false;
    score = 0;
}

void Player::OnStart() {
    BasePlayerController::OnStart();
    if (IsDriven()) ChangeToIdle();
}

void Player::OnDestroy() {
    if (BoxInHand) BoxInHand->IsInHolding = false;
}

void Player::ChangeState(PlayerState& newState) {
    if (&newState == _currentState) return;
    if (_currentState) _currentState->Exit();
    _currentState = &newState;
    _currentState->Enter();
}

void Player::GameSessionStart() {
    BasePlayerController::GameSessionStart();
    hasStarted = true;
    FindHome();
    if (IsDriven()) {
        ChangeState(NoBox());
    } else {
        agent->SetEnabled(false);  // it moves here only as its driver tells
    }
    if (!HasAuthority()) return;
    joystick = CuopQuaGameController::Instance()->joystick;
    const CameraDriver& camera = *CuopQuaGameController::Instance()->cameraDriver;
    camera.virtualCamera->follow = Self();
    camera.startCamera->SetEnabled(false);
}

// The house number may reach a phone after the session's start, and the house is found when it comes.
void Player::FindHome() {
    const auto homes = HomeList::Instance();
    const auto home = homes ? homes->At(index) : nullptr;
    if (!home) return;
    _home = home;
    _chimney = home->chimneyParticle;
    home->ownerName->text = playerName.Get();
    home->ownerName->Show();
    if (HasAuthority() && hasStarted) {
        Log::Error("START ENABLE SIGN");
        home->signMyHome->Show();
    }
}

// A client's own copy tells nobody and runs no hook, so the house is looked up here. A host's runs the hook, and
// reaches the clients that come later too.
void Player::SetIndex(int newIndex) {
    index = newIndex;
    if (!IsServer()) FindHome();
}

void Player::BecomeBot(const Id& networkIdentity, int currentPlayerIndex) {
    const auto participant = networkIdentity ? networkIdentity->Self().GetComponent<Player>() : nullptr;
    if (!participant) return Log::Warning("A bot's setting names no thief, and was dropped");
    participant->SetIndex(currentPlayerIndex);
    auto& bot = participant->Self().Add<BotController>();
    participant->botController = bot;
    bot.player = participant;
    bot.EnableBotSettings();
    bot.ChangeState(BotController::StateBot::SearchBox);
    participant->IsBotPlayer = true;
}

void Player::GameSessionEnd() {
    BasePlayerController::GameSessionEnd();
    EndGameOffline();
}

void Player::EndGameOffline() {
    hasStarted = false;
    agent->SetEnabled(false);
    Play(Clips::Idle);
    if (botController) botController->SetEnabled(false);
}

void Player::OnUpdate() {
    if (!ActivePlayer) return;
    if (_currentState) _currentState->Update();
    if (!HasAuthority() || IsBot()) return;
    Steer();
    PointHome();
}

// The stick sets the agent's velocity each frame, so the thief stops as soon as it is let go.
void Player::Steer() {
    if (!hasStarted || !joystick || !agent->IsEnabled()) return;
    const Vec3 direction = GroundDirection(*joystick);
    agent->SetVelocity(direction * maxSpeed);
    if (direction != Vec3(0)) Self().Face(direction);
}

void Player::PointHome() const {
    if (!_home || !playerIndicator) return;
    Vec3 target = _home->Position();
    target.y = playerIndicator->Position().y;
    if (glm::distance(target, playerIndicator->Position()) > 0.01f) playerIndicator->LookAt(target);
}

void Player::OnTriggerEnter(Collider& other) {
    if (!hasStarted || !IsDriven()) return;
    if (other.HasTag(GAME_TAGS::Box)) {
        if (const auto box = other.Self().GetComponentInParent<Box>()) TryHold(*box);
    } else if (other.HasTag(GAME_TAGS::Home) && BoxInHand) {
        if (const auto home = other.Self().GetComponent<Home>()) TryStore(*home);
    }
}

bool Player::MayHold(const Box& box) const {
    return !box.IsInHolding && !BoxInHand && box.HomeIndex != index;
}

void Player::TryHold(Box& box) {
    if (!MayHold(box)) return;
    if (!IsServer()) {
        const auto smoother = box.GetComponent<TransformSmoother>();
        grabs.push_back({.box = box,
                         .wasStored = box.MySlot && box.MySlot->IsInUse,
                         .position = box.Position(),
                         .rotation = box.Self().Rotation(),
                         .state = box.CurrentState(),
                         .isSmoothed = smoother && smoother->IsEnabled()});
    }
    HoldTheBoxOffline(*this, box);
    IsServer() ? RpcHoldBoxInServer(Identity(), box.Identity()) : CmdHoldBoxInServer(Identity(), box.Identity());
}

void Player::TryStore(const Home& home) {
    const auto slot = home.GetSlot();
    const Ref<Box> box = BoxInHand;
    if (home.index != index || !box || !slot) return;
    StoreBoxOffline(*box, *slot, *this);
    if (IsServer()) {
        RpcStoreTheBoxInServer(Identity(), slot->Identity(), box->Identity());
    } else {
        CmdStoreTheBoxInServer(Identity(), slot->Identity(), box->Identity());
    }
}

Ref<Box> Player::Named(const Id& playerIdentity, const Id& boxIdentity) const {
    auto box = boxIdentity ? boxIdentity->Self().GetComponent<Box>() : nullptr;
    if (playerIdentity == Identity() && box) return box;
    Log::Warning("A call for {} that names somebody else or no box was dropped", playerName.Get());
    return nullptr;
}

void Player::ServeHold(const Id& myIdentity, const Id& boxIdentity) {
    const auto box = Named(myIdentity, boxIdentity);
    if (!box) return;
    if (!MayHold(*box)) return RpcHoldRefused(boxIdentity);
    HoldTheBoxOffline(*this, *box);
    RpcHoldBoxInServer(myIdentity, boxIdentity);
}

// The server's word, even over what this device did itself: whoever holds the box here hands it over, having been
// robbed for it already if it was.
void Player::FollowHold(const Id& myIdentity, const Id& boxIdentity) {
    const auto box = Named(myIdentity, boxIdentity);
    if (!box) return;
    if (const auto grab = std::ranges::find(grabs, box, &Grab::box); grab != grabs.end()) grabs.erase(grab);
    if (box->IsInHolding) return TakeOver(*box);
    HoldTheBoxOffline(*this, *box);
}

bool Player::MayStore(const Box& box, const BoxSlot& slot) const {
    const auto homes = HomeList::Instance();
    const auto home = homes ? homes->At(index) : nullptr;
    return BoxInHand == &box && !slot.IsInUse && home && home->Has(slot);
}

void Player::ServeStore(const Id& playerIdentity, const Id& slotIdentity, const Id& boxIdentity) {
    const auto box = Named(playerIdentity, boxIdentity);
    const auto slot = slotIdentity ? slotIdentity->Self().GetComponent<BoxSlot>() : nullptr;
    if (!box || !slot || !MayStore(*box, *slot)) return;
    StoreBoxOffline(*box, *slot, *this);
    RpcStoreTheBoxInServer(playerIdentity, slotIdentity, boxIdentity);
}

// The driver has stored it already, and then carries it no more, unless it has since heard that the box went
// elsewhere before its own pick-up reached the server: it then took it again on the server's word, and stores it again.
void Player::FollowStore(const Id& playerIdentity, const Id& slotIdentity, const Id& boxIdentity) {
    const auto box = Named(playerIdentity, boxIdentity);
    const auto slot = slotIdentity ? slotIdentity->Self().GetComponent<BoxSlot>() : nullptr;
    if (box && slot && box->Carrier().Get() == this) StoreBoxOffline(*box, *slot, *this);
}

void Player::HoldTheBoxOffline(Player& player, Box& box) {
    if (box.IsInHolding || box.HomeIndex == player.index) return;
    const auto owner = box.owner;
    if (owner) {
        owner->score -= 1;
        owner->ShowScore(*owner);
    }
    player.TakeInHand(box);
    if (pickUpEffect) SpawnEffect(pickUpEffect, box.Position());
    SoundManager::Instance().PlaySfx(owner ? "modes/box_stealing/steal" : "modes/box_stealing/pickup");
}

// What a pick-up does to the thief and the box, with nobody robbed. A thief that has a box in its hands already is
// replaying on its own device the server's word on an earlier pick-up, which that device made on what it knew then:
// the earlier box rides with it until its store follows, and the later one stays the one it holds.
void Player::TakeInHand(Box& box) {
    if (const auto smoother = box.GetComponent<TransformSmoother>()) smoother->SetEnabled(false);
    box.Self().SetParent(Self(), Keep::LocalPose);
    box.IsInHolding = true;
    if (!BoxInHand) {
        BoxInHand = box;
        IsInHold = true;
        ChangeState(HoldBox());
    }
    if (box.MySlot) box.MySlot->IsInUse = false;
    box.ChangeState(Box::State::Bringing);
    box.Self().SetLocalPosition(kCarried);
    box.Self().SetLocalRotation(Euler({0, 0, 1}));
}

void Player::TakeOver(Box& box) {
    const auto carrier = box.Carrier();
    if (carrier.Get() == this) return;
    if (carrier) carrier->LetGo(box);
    TakeInHand(box);
}

void Player::LetGo(const Box& box) {
    if (BoxInHand == &box) EmptyHands(box);  // else it rode along only, as its carrier replayed what it had done before
}

void Player::EmptyHands(const Box& gone) {
    BoxInHand = nullptr;
    for (Object& child : Self().Children()) {
        const auto box = child.GetComponent<Box>();
        if (box && box.Get() != &gone && box->IsInHolding) BoxInHand = box;
    }
    IsInHold = static_cast<bool>(BoxInHand);
    ChangeState(BoxInHand ? HoldBox() : NoBox());
}

// Put back as it was before the pick-up, if it is still in this thief's hands: no word of the server's has touched it
// since, and whoever took it from the thief in the meantime, or from its house after a store here, has made both
// devices agree already. A box taken from a house goes back into its slot, and its owner has its point back.
void Player::UndoHold(const Id& boxIdentity) {
    const auto box = boxIdentity ? boxIdentity->Self().GetComponent<Box>() : nullptr;
    const auto grab = std::ranges::find(grabs, box, &Grab::box);
    if (!box || grab == grabs.end()) return;
    const Grab was = *grab;
    grabs.erase(grab);
    if (box->Carrier().Get() != this) return;
    box->IsInHolding = false;
    box->Self().SetParent(nullptr);
    box->Self().SetPosition(was.position);
    box->Self().SetRotation(was.rotation);
    box->ChangeState(was.state);
    if (const auto smoother = box->GetComponent<TransformSmoother>()) smoother->SetEnabled(was.isSmoothed);
    if (was.wasStored && box->MySlot) {
        box->MySlot->IsInUse = true;
        if (box->owner) {
            box->owner->score += 1;
            ShowScore(*box->owner);
        }
    }
    if (BoxInHand == box.Get()) EmptyHands(*box);
}

void Player::StoreBoxOffline(Box& box, BoxSlot& slot, Player& player) {
    player.score += 1;
    box.owner = player;
    box.IsInHolding = false;
    box.Self().SetParent(nullptr);
    box.Self().SetPosition(slot.Position());
    box.Self().SetRotation(slot.Self().Rotation());
    box.MySlot = slot;
    box.HomeIndex = player.index;
    box.ChangeState(Box::State::Idle);

    slot.IsInUse = true;
    if (player.BoxInHand == &box) player.EmptyHands(box);
    if (!player.ScoreBox) {
        Log::Error("scoreBox {} is Server {} is null", player.Self().name, NetworkServer::Active());
    }
    player.ShowScore(player);
    if (storeEffect) SpawnEffect(storeEffect, slot.Position());
    SoundManager::Instance().PlaySfx("modes/box_stealing/store");
}

void Player::ShowScore(const Player& player) const {
    if (player.ScoreBox) player.ScoreBox->SetScoreText(player.score);
    if (!player._chimney) return Log::Error("cant find the chimney ");
    player._chimney->SetEmissionRate(static_cast<float>(std::max(0, 2 * player.score)));
}

void Player::SetScoreBox(ScoreBoxController& scoreBoxController) {
    if (!RequireServer()) return;
    RpcSetScoreBox(scoreBoxController.Identity());
    BindScoreBox(scoreBoxController.Identity());
}

void Player::BindScoreBox(const Id& scoreBoxIdentity) {
    ScoreBox = scoreBoxIdentity ? scoreBoxIdentity->Self().GetComponent<ScoreBoxController>() : nullptr;
    if (ScoreBox && HasAuthority() && !IsBot()) ScoreBox->SetPlayerNameText(playerName, true);
}

void Player::ShowBody(bool shown) const {
    playerAnimatorController->SetActive(shown);
    if (shadowBlobObj) shadowBlobObj->SetActive(shown);
    shown ? ShowNameTxt() : HideNameTxt();
    SoundManager::Instance().PlaySfx(shown ? "modes/box_stealing/hole_out" : "modes/box_stealing/hole_in");
}

void Player::ChangePositionOnServer(Vec3 newPos) {
    if (!HasAuthority()) return;
    Self().Require<TransformSmoother>().Teleport(newPos, Self().Rotation());
}

void Player::Play(std::string_view clip) const {
    playerAnimatorController->SetTrigger(clip);
}

void Player::CalculateScore() {
    visualScore = score;
    convertedGameScore = static_cast<float>(score);
}

}  // namespace game::modes::box_stealing
