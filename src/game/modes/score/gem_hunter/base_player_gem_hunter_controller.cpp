/*
 * Drives a hunter's shots, magazine, hit points, gems, death and return on every device. A shot
 * runs through BeginShot, SpawnBullet and AttackDone on short named timers, and AttackDone starts
 * the reload that a new shot cancels. Acts of the controlling device go out through relays. Match
 * events run on the server first and are then repeated by an Rpc that skips it, so each On...
 * method must work on both sides. Death leads by timer to Revive and then to ShowBodyWhenRevive,
 * where the hunter counts as alive again.
 */
#include "game/modes/score/gem_hunter/base_player_gem_hunter_controller.h"

#include "game/core/match/base_room_controller.h"
#include "game/modes/score/gem_hunter/bullet_controll.h"
#include "game/modes/score/gem_hunter/gem_hunter_game_manager.h"
#include "game/modes/score/gem_hunter/grass.h"
#include "game/modes/score/gem_hunter/hud/info_bar_parts.h"
#include "game/modes/score/gem_hunter/presentation.h"
#include "game/modes/shared/effects.h"
#include "platform/net/smoothing/transform_smoother.h"

namespace game::modes::gem_hunter {
namespace {

// From the fall to Revive. The hidden time follows it, so a hunter is out of play for 2 + 1.5 =
// 3.5 seconds.
constexpr double kSecondsDead = 2;
constexpr double kSecondsHidden = 1.5;
// Counted from the moment the body reappears, so the shield drops 6.5 seconds after the fall.
constexpr double kSecondsShielded = 3;
constexpr double kShotWindUp = 0.05;  // from the trigger to the bullet, and from the bullet to the end of the shot

// Takes the sound as a member pointer so that the test for an absent audio object stands in one
// place; without one, nothing plays.
void PlaySound(void (PlayerGemhunterAudio::*sound)()) {
    if (const auto audio = PlayerGemhunterAudio::Instance()) ((*audio).*sound)();
}

}  // namespace

void BasePlayerGemHunterController::OnCreate() {
    BasePlayerController::OnCreate();
    gemHunterGameManager = GemHunterGameManager::Instance();
}

void BasePlayerGemHunterController::OnStart() {
    BasePlayerController::OnStart();
    // The manager may not have existed yet when this character was created, so it is looked up
    // again.
    if (!gemHunterGameManager) gemHunterGameManager = GemHunterGameManager::Instance();
    const GemhunterGameConfig config = GemhunterGameConfig::Load();
    playerSpeed = config.playerMoveSpeed;
    _timeToReloadPerBullet = config.timeToReloadBullet;
    ShowBody();
}

// The server resets its own copy by direct calls, because the three Rpcs skip it. This does not
// set isStartGame, without which gems, hits and deaths are ignored.
void BasePlayerGemHunterController::StartGame() {
    if (!IsServer()) return;
    OnStartGame();
    posRevive = Position();
    ShowReloadOnInit();
    RpcSetPosRevive(Position());
    RpcOnStartGame();
    RpcShowReloadInfor();
}

void BasePlayerGemHunterController::OnStartGame() {
    isAlive = true;
    isMoving = false;
    isShooting = false;
    isFinnishGame = false;
}

void BasePlayerGemHunterController::ShowReloadOnInit() {
    _amountBullet = _maxBullet;
    _hp = _maxHp;
    _amountGemCollect = 0;
    visualScore = 0;
    // The bar over the hunter carries its name.
    HideNameTxt();
    if (uiGemControll) uiGemControll->ShowCollectGemUi(0);
    ReloadHpBar(_hp);
    if (bulletBarControll) bulletBarControll->ReloadBullet();
}

// Pushes the present bullets, gems and hit points into the bars, since they may have changed
// before the HUD was ready. Call it once for each info bar: the lift of 90 is added to the offset,
// so a second call would make it 180.
void BasePlayerGemHunterController::SetInfor(PlayerInforUi& info, UIGemCollectControll& gems,
                                             BulletBarPlayerGemHunterControll& bullets,
                                             HpBarPlayerGemHunterControll& hp) {
    playerInfo = info;
    // One's own bar rides above the marker that says it is one's own.
    if (IsLocalOwn()) info.offset.y += 90;
    uiGemControll = gems;
    bulletBarControll = bullets;
    hpBarControll = hp;
    bullets.Self().SetActive(IsLocalOwn());
    bullets.SetBullet(_amountBullet);
    gems.ShowCollectGemUi(_amountGemCollect);
    hp.SetHp(_hp, IsLocalOwn());
    // Another hunter in grass gets no bar unless it is shown to this device, while one's own bar
    // stays up in grass.
    info.Self().SetActive(isAlive && !(isInGrass && !IsLocalOwn() && !isShowByOtherPlayer));
    info.txtNames->text = playerName.Get();
    info.txtNames->color = IsLocalOwn() ? localPlayerColor : Color::Hex(0xFFFFFF);
}

void BasePlayerGemHunterController::EndGame() {
    if (!IsServer()) return;
    OnEndGame();
    RpcOnEndGame();
}

void BasePlayerGemHunterController::OnEndGame() {
    // Must precede the lines below: OnChangeToIdle refuses once isMoving is false, and the run
    // animation would go on.
    ChangeToIdle();
    isMoving = false;
    isShooting = false;
    isStartGame = false;
    isFinnishGame = true;
    // A revival or a reload that was due never comes.
    CancelInvokes();
}

void BasePlayerGemHunterController::GameSessionEnd() {
    EndGame();
}

void BasePlayerGemHunterController::CalculateScore() {
    visualScore = _amountGemCollect.Get();
    convertedGameScore = static_cast<float>(_amountGemCollect);
}

void BasePlayerGemHunterController::CollectGem() {
    // A gem met after the end, or by one who is falling, is not counted.
    if (!IsServer() || !isStartGame || isFinnishGame || !isAlive) return;
    const int gems = _amountGemCollect + 1;
    visualScore = gems;
    OnCollectGem(gems);
    // Sends the new total and not a step of one, so a client ends at the server's number whatever
    // its own copy held.
    RpcOnCollectGem(gems);
}

void BasePlayerGemHunterController::OnCollectGem(int count) {
    _amountGemCollect = count;
    if (uiGemControll) uiGemControll->ShowCollectGemUi(count);
    // Zero is the reset after a fall: the counter is updated, but there is no effect or sound.
    if (count == 0) return;
    if (vfxCollectedGem && IsClient()) SpawnEffect(vfxCollectedGem, Position() + Vec3(0, 1.2f, 0));
    PlaySound(&PlayerGemhunterAudio::PlayCollectGemSound);
}

void BasePlayerGemHunterController::ChangeToMove() {
    if (IsControlledHere()) RelayChangeToMove();
}

void BasePlayerGemHunterController::ChangeToIdle() {
    if (IsControlledHere()) RelayChangeToIdle();
}

// False means that nothing changed, so there is nothing to tell the others. A change is also
// refused during a shot, which keeps the shooting animation from being cut off.
bool BasePlayerGemHunterController::OnChangeToMove() {
    if (isShooting || !isAlive || isMoving) return false;
    isMoving = true;
    playerAnimatorController->PlayRunAnimation();
    return true;
}

bool BasePlayerGemHunterController::OnChangeToIdle() {
    if (isShooting || !isAlive || !isMoving) return false;
    isMoving = false;
    playerAnimatorController->PlayIdleAnimation();
    return true;
}

void BasePlayerGemHunterController::FaceTowards(Vec3 direction) const {
    direction.y = 0;
    // A vector of almost no length has no direction, and normalizing it would give NaN, so the old
    // rotation stays.
    if (glm::length(direction) > 1e-4f) Self().SetRotation(LookRotation(glm::normalize(direction)));
}

// The auto-aimed shot. On an empty magazine a bot first gets a round through ShowOverLoadBullet
// and is then told by its hook, but this call fires nothing.
void BasePlayerGemHunterController::Shoot() {
    if (!IsControlledHere() || isShooting || !isAlive || isFinnishGame) return;
    if (_amountBullet <= 0) {
        ShowOverLoadBullet();
        if (IsBot()) OnAttackWhenNoBullet();
        return;
    }
    RelayAnimShoot();
}

void BasePlayerGemHunterController::ShootByDirection(Vec3 direction) {
    if (!IsControlledHere() || isShooting || !isAlive || isFinnishGame || !IsFinite(direction)) return;
    if (_amountBullet <= 0) return ShowOverLoadBullet();
    RelayAnimShootDir(direction);
}

bool BasePlayerGemHunterController::CheckBullet() {
    if (_amountBullet > 0) return true;
    ShowOverLoadBullet();
    return false;
}

bool BasePlayerGemHunterController::AnimShoot() {
    if (!isAlive) return false;
    // The target is sought anew on each device that replays the shot, from the positions known
    // there. AnimShootDir carries its direction along instead.
    BeginShot(GetTargetBullet());
    return true;
}

bool BasePlayerGemHunterController::AnimShootDir(Vec3 direction) {
    if (!isAlive) return false;
    BeginShot(direction);
    return true;
}

void BasePlayerGemHunterController::BeginShot(Vec3 direction) {
    isShooting = true;
    // A reload falling due now would clear isShooting in the middle of the shot. AttackDone sets
    // the timer again, so quick fire puts the reload off.
    calls.Cancel("ShowReloadBullet");
    playerAnimatorController->PlayShootGemHunter();
    dirBullet = direction;
    FaceTowards(dirBullet);
    // With 0.05 seconds before the bullet and 0.05 after it, isShooting lasts about 0.1 seconds.
    calls.Invoke("SpawnBullet", kShotWindUp, [this] { SpawnBullet(); });
}

Vec3 BasePlayerGemHunterController::GetTargetBullet() const {
    const auto target = GetTarGetPlayer(attackRange);
    Vec3 way = target ? target->Position() - Position() : Self().Forward();
    way.y = 0;
    // With nobody in range, or a target straight above or below, the shot goes forward without
    // passing through Aim.
    return glm::length(way) > 1e-4f ? Aim(glm::normalize(way)) : Self().Forward();
}

// Gives null while dead or without a manager. Of two hunters at the same distance the first in the
// list wins.
Ref<BasePlayerGemHunterController> BasePlayerGemHunterController::GetTarGetPlayer(float radius) const {
    if (!isAlive || !gemHunterGameManager) return nullptr;
    Ref<Hunter> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& other : gemHunterGameManager->GetTargetPlayer(Position(), radius)) {
        const float distance = glm::distance(other->Position(), Position());
        if (other.Get() == this || distance >= best) continue;
        nearest = other;
        best = distance;
    }
    return nearest;
}

Ref<Object> BasePlayerGemHunterController::GetNearEsTransform(const std::vector<Ref<Object>>& list) const {
    Ref<Object> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& entry : list) {
        if (!entry) continue;
        const float distance = glm::distance(entry->Position(), Position());
        if (distance < best) {
            nearest = entry;
            best = distance;
        }
    }
    return nearest;
}

void BasePlayerGemHunterController::SpawnBullet() {
    // The magazine is not synced: each device counts its own, and one that lags behind may already
    // be at zero when a replayed shot arrives.
    _amountBullet = std::max(_amountBullet - 1, 0);
    if (vfxGunAttack) vfxGunAttack->Play();
    if (bulletBarControll) bulletBarControll->SetBullet(_amountBullet);
    Object& shot = Instantiate(bullet, {.position = posSpawnBulet->Position(), .rotation = kNoRotation});
    shot.Require<BulletControll>().Move(dirBullet, *this, IsControlledHere());
    PlaySound(&PlayerGemhunterAudio::PlayShootSound);
    calls.Invoke("OnAttackComplete", kShotWindUp, [this] { AttackDone(); });
}

void BasePlayerGemHunterController::AttackDone() {
    isShooting = false;
    // A fall does not cancel this callback, so the test of isAlive is what keeps a fallen hunter
    // from starting a reload.
    if (isAlive && _amountBullet <= _maxBullet) {
        calls.Invoke("ShowReloadBullet", _timeToReloadPerBullet, [this] { ShowReloadBullet(); });
    }
}

// A person's magazine refills by each device's own timer. A bot's is refilled by the server and
// told to the clients, whose own timers end at the server check.
void BasePlayerGemHunterController::ShowReloadBullet() {
    if (!IsBot()) return ReloadBullet();
    if (!IsServer()) return;
    ReloadBullet();
    RpcReloadBullet();
}

// Adds one round and sets the timer for the next until the magazine is full. With three as the
// maximum, 0 becomes 1 and goes on, 2 becomes 3 and stops, and a call at 3 reaches 4 and is set
// back to 3.
void BasePlayerGemHunterController::ReloadBullet() {
    if (++_amountBullet >= _maxBullet + 1) {
        _amountBullet = _maxBullet;
        return;
    }
    if (bulletBarControll) bulletBarControll->SetBullet(_amountBullet);
    isShooting = false;
    if (_amountBullet < _maxBullet) {
        calls.Invoke("ShowReloadBullet", _timeToReloadPerBullet, [this] { ShowReloadBullet(); });
    }
}

void BasePlayerGemHunterController::ShowOverLoadBullet() {
    if (!IsControlledHere()) return;
    RelayOverLoadBullet();
    // A bot that tries to fire on empty gets one round at once, and ReloadBullet carries on by
    // timer from there.
    if (IsBot()) ReloadBullet();
}

void BasePlayerGemHunterController::OverLoadBullet() const {
    if (bulletBarControll) bulletBarControll->ShowOverLoad();
}

// On a client the lower count is set at once for the bar and then reported. Only the server turns
// zero into a death, which comes back as RpcOnDie.
void BasePlayerGemHunterController::OnAttackByBullet() {
    if (isActiveShield || !isAlive || !isStartGame) return;
    const int hp = std::max(_hp - 1, 0);
    _hp = hp;
    ReloadHpBar(hp);
    PlaySound(&PlayerGemhunterAudio::PlayHitSound);
    if (!IsServer()) return CmdSetHp(hp);
    if (hp <= 0) Die();
}

// The sender is the device that judged the hit, so it need not own the hunter that was hit. It
// must own some participant, unless it is the local connection.
bool BasePlayerGemHunterController::MaySetHp(const NetworkConnection& sender) const {
    if (sender.IsLocal()) return true;
    const auto participants = GlobalGameManager::RoomController()->Participants();
    return std::ranges::any_of(participants, [&](const auto& player) { return player->Owner() == &sender; });
}

// Takes the hit points left, not the damage. From 3, a report of 2 gives 2, and a second report of
// 2 changes nothing.
void BasePlayerGemHunterController::ServerSetHp(int hp) {
    if (!MaySetHp(Sender())) {
        Log::Warning("CmdSetHp from connection {}, who plays no part in this match", Sender().connectionId);
        return;
    }
    // A report can only take hit points away, and never from one who cannot be hurt.
    if (!isAlive || !isStartGame || isActiveShield || hp >= _hp) return;
    _hp = std::max(hp, 0);
    if (_hp <= 0) Die();
}

void BasePlayerGemHunterController::ReloadHpBar(int hp) const {
    if (hpBarControll) hpBarControll->SetHp(std::clamp(hp, 0, _maxHp), IsLocalOwn());
}

void BasePlayerGemHunterController::Die() {
    // Tested here as well as in OnDie, so that a second death sends no Rpc.
    if (!IsServer() || !isAlive || !isStartGame) return;
    OnDie();
    RpcOnDie();
}

void BasePlayerGemHunterController::OnDie() {
    if (!isAlive || !isStartGame) return;
    if (smoke) smoke->Hide();
    isAlive = false;
    isMoving = false;
    isShooting = false;
    // Without this a bullet would still leave a hunter who fell during the wind-up.
    calls.Cancel("SpawnBullet");
    calls.Cancel("ShowReloadBullet");
    HideInfor();
    playerAnimatorController->PlayDeathGemHunter();
    // Its collider goes, and with it the exits from the grass it stood in.
    GetComponent<CharacterGemHunterCheckGrass>()->LeaveAllGrass();
    capsuleCollider->SetEnabled(false);
    SpawnGemOnDie();
    PlaySound(&PlayerGemhunterAudio::PlaySpawnGemOnDieSound);
    PlaySound(&PlayerGemhunterAudio::PlayDeathSound);
    if (IsServer()) calls.Invoke("Revive", kSecondsDead, [this] { Revive(); });
}

void BasePlayerGemHunterController::SpawnGemOnDie() {
    if (!IsServer() || _amountGemCollect <= 0) return;
    // Has to come before the reset below, which sets the count it reads to zero.
    gemHunterGameManager->SpawnGemPos(_amountGemCollect, Position(), false);
    OnCollectGem(0);
    RpcOnCollectGem(0);
    visualScore = 0;
}

void BasePlayerGemHunterController::Revive() {
    if (!IsServer()) return;
    OnRevive();
    RpcOnRevive();
}

void BasePlayerGemHunterController::OnRevive() {
    if (!isStartGame) return;
    // The body is hidden before the move, so the jump to posRevive is not seen. The hunter is
    // still not alive until ShowBodyWhenRevive.
    HideBody();
    if (IsControlledHere()) Self().Require<TransformSmoother>().Teleport(posRevive, kNoRotation);
    if (vfxShieldRevive && IsClient()) SpawnEffect(vfxShieldRevive, posRevive.Get() + Vec3(0, 1, 0));
    PlaySound(&PlayerGemhunterAudio::PlayReviveSound);
    calls.Invoke("ShowBodyWhenRevive", kSecondsHidden, [this] { ShowBodyWhenRevive(); });
}

void BasePlayerGemHunterController::ShowBodyWhenRevive() {
    grassCount = 0;
    _hp = _maxHp;
    _amountBullet = _maxBullet;
    isMoving = false;
    isShooting = false;
    isShowByOtherPlayer = false;
    isInGrass = false;
    // Set before ShowBody, which switches the shield object by this flag.
    isActiveShield = true;
    if (shield) shield->Show();
    _amountGemCollect = 0;
    visualScore = 0;
    if (bulletBarControll) bulletBarControll->ReloadBullet();
    if (smoke) smoke->Show();
    // Called directly and not through SetHidden, which shows nothing while isAlive is still false.
    ShowBody();
    ShowInfor();
    ReloadHpBar(_maxHp);
    if (uiGemControll) uiGemControll->ShowCollectGemUi(0);
    calls.Invoke("HideShield", kSecondsShielded, [this] {
        isActiveShield = false;
        if (shield) shield->Hide();
    });
    capsuleCollider->SetEnabled(true);
    isAlive = true;
    playerAnimatorController->PlayIdleAnimation();
}

void BasePlayerGemHunterController::SetPlayerInGrass() {
    ++grassCount;
    isInGrass = true;
}

void BasePlayerGemHunterController::SetPlayerOutGrass() {
    // In two overlapping patches the count is 2, and leaving one makes it 1, still in grass. A
    // surplus exit is held at zero, so the next entry counts as one.
    if (--grassCount <= 0) {
        grassCount = 0;
        isInGrass = false;
    }
}

void BasePlayerGemHunterController::ShowBody() const {
    body->Show();
    if (shield) shield->SetActive(isActiveShield);
    // Both rings go first, so that one shown earlier cannot stay beside the right one.
    playerIndir->Hide();
    otherIndir->Hide();
    (IsLocalOwn() ? playerIndir : otherIndir)->Show();
}

void BasePlayerGemHunterController::HideBody() const {
    body->Hide();
    if (shield) shield->Hide();
    playerIndir->Hide();
    otherIndir->Hide();
}

// Showing is refused for the dead, or leaving grass or coming into view would bring back a fallen
// body before its return.
void BasePlayerGemHunterController::SetHidden(bool hidden) const {
    if (hidden) {
        HideBody();
        HideInfor();
    } else if (isAlive) {
        ShowBody();
        ShowInfor();
    }
}

void BasePlayerGemHunterController::ShowInfor() const {
    if (playerInfo) playerInfo->Self().Show();
}

void BasePlayerGemHunterController::HideInfor() const {
    if (playerInfo) playerInfo->Self().Hide();
}

}  // namespace game::modes::gem_hunter
