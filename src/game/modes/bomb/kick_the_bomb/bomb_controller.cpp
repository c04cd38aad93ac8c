/*
 * Runs a bomb from its throw to its blast. A routine flies it to targetPos, while OnUpdate burns
 * the fuse on the server and moves a kicked bomb along its forward direction. A spent fuse or a
 * touched participant leads to Explosion, which only changes the state and starts the animation.
 * The animation's events then call CastExplosionAttack, where the server kills, and
 * ShowExplosionEff, which shows the blast and has the server remove the bomb. The synced bombState
 * ties these steps together, and ChangeState restarts the clock that limits a run.
 */
#include "game/modes/bomb/kick_the_bomb/bomb_controller.h"

#include "game/core/audio/sound_manager.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/modes/bomb/kick_the_bomb/kick_bomb_player_controller.h"
#include "platform/engine/audio/audio.h"
#include "platform/net/session/network_client.h"
#include "platform/net/session/network_server.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigidbody.h"

namespace game::modes::kick_the_bomb {
namespace {

constexpr float kSecondsToClearUp = 1;  // after the blast is seen

}  // namespace

// Each voice is busy for as long as its blast lasts.
void KickBombAudioPool::PlayBombSound() {
    const double now = Time::Now();
    // The slots start at 0, so every voice is free at first. A voice is held for at least 0.1
    // seconds, even if the clip's length comes back as 0.
    const auto free = std::ranges::find_if(busyUntil, [now](double until) { return until <= now; });
    if (free == busyUntil.end()) return Log::Info("play too much bomb sound!!!");
    *free = now + std::max(ClipLength(bombAudio), 0.1);
    SoundManager::Instance().PlaySfx(bombAudio);
}

void BombController::OnCreate() {
    BaseNonPlayableCharacter::OnCreate();
    if (!bombAnimatorController) bombAnimatorController = GetComponent<BombAnimatorController>();
    if (!_inGameSmoothSyncTurning) _inGameSmoothSyncTurning = GetComponent<InGameSmoothSyncTurning>();
    // The blast's damage and its effects hang on these two events, so the explosion animation has
    // to raise both.
    animatorController->animator->OnEvent("CastExplosionAttack").Subscribe(this, &BombController::CastExplosionAttack);
    animatorController->animator->OnEvent("ShowExplosionEff").Subscribe(this, &BombController::ShowExplosionEff);

    // The server draws the fuse, and its fields replace whatever a client would draw.
    if (NetworkServer::Active()) {
        bombState = BombState::IDLE;
        // With the default bounds of 4 and 7 this draws 4, 5 or 6 seconds.
        timeExplosion = static_cast<float>(Random::Range(minTimeExplosion, maxTimeExplosion));
        currTimeExplosion = timeExplosion.Get();
    }
}

void BombController::OnStartServer() {
    StartRoutine(IEFlight());
}

void BombController::OnStartClient() {
    // A device that is server and client at once has already begun the flight in OnStartServer,
    // and a second routine would move the bomb twice.
    if (!IsServer()) StartRoutine(IEFlight());
}

// Each device flies its own copy, and only then lets the smoother carry it.
Routine BombController::IEFlight() {
    const Vec3 origin = Position();
    for (float elapsed = 0; elapsed < timeMove;) {
        elapsed += Time::Delta();
        const float t = elapsed / timeMove;
        // Read anew each frame, so a change of the synced target during the flight still bends the
        // path.
        const Vec3 target = targetPos;
        const Vec3 flat = Lerp(origin, target, t);
        // The height comes from the start and the curve alone; the target's own height counts only
        // at the landing.
        Self().SetPosition({flat.x, origin.y + yPosAnimationCurve.Evaluate(t) * maxY, flat.z});
        co_await EndOfFrame();
    }
    TouchGround();
    if (const auto smoother = GetComponent<TransformSmoother>()) smoother->SetEnabled(true);
}

void BombController::TouchGround() {
    // The last frame usually carries elapsed past timeMove, so the exact landing point is set
    // here. A timeMove of 0 skips the loop and lands at once.
    Self().SetPosition(targetPos);
    if (bombState == BombState::FLYING) bombState = BombState::IDLE;
    _inGameSmoothSyncTurning->ChangeToStaticState();
    if (!isExplored) attackRangeRenderer->Show();
}

void BombController::OnUpdate() {
    if (bombState == BombState::FLYING) return;
    if (IsServer()) BurnFuse();
    if (attackRangeRenderer) Material::Of(*attackRangeRenderer).SetFloat(Material::kPercent, FuseBurnt());
    // Every device sees the end of the fuse coming; only the server's bots act on it.
    if (dangerLook && !isExplored) dangerLook->SetActive(currTimeExplosion < _timeDanger);
    if (bombState == BombState::EXPLOSION || isExplored) return;
    if (bombState == BombState::IDLE) {
        isMovingByServer = false;
        return;
    }
    if (bombState == BombState::RUNNING) Run();
}

// Once the fuse is out the server says so every frame, for whoever missed it.
void BombController::BurnFuse() {
    // At a timeSpeed of 2, a fuse of 4 seconds is out after 2.
    currTimeExplosion = currTimeExplosion - timeSpeed * Time::Delta();
    if (currTimeExplosion < _timeDanger) _isDanger = true;
    if (currTimeExplosion <= 0) ServerExplosion();
}

void BombController::ServerExplosion() {
    // The Rpc skips the server, which therefore calls Explosion itself.
    RpcExplosion();
    Explosion();
}

void BombController::Run() {
    const float scale = Self().LocalScale().x;
    const Vec3 from = rayOrigin ? rayOrigin->Position() : Position();
    // The ray grows with the bomb: at scale 3 it reaches 0.6 * 3 = 1.8 units.
    for (const RaycastHit& hit : Physics::RaycastAll(from, Self().Forward(), rayDistance * scale, wallLayerMask)) {
        if (!hit.collider->HasTag(GameTags::WALL_TAG) && !hit.collider->HasTag(GameTags::GROUND_TAG)) continue;
        SoundManager::Instance().PlayBombDapTuong();
        Bounce(hit.point, hit.normal);
        // One bounce a frame is enough. A second hit would turn the bomb again from the heading it
        // has just been given.
        break;
    }
    currTimeInState += Time::Delta();
    if (currTimeInState > timeRun) ChangeToIdle();
    Self().Translate(Self().Forward() * bombRunSpeed * Time::Delta());
}

void BombController::Bounce(Vec3 point, Vec3 normal) {
    // The way to the wall is mirrored at its normal: (1, 0, 1) against the normal (-1, 0, 0)
    // becomes (-1, 0, 1).
    TurnAlong(Reflect(point - Position(), normal));
}

void BombController::TurnAlong(Vec3 way) {
    const Vec3 flat = Flat(way);
    // A way with almost no length on the ground gives no direction to look along, so the bomb
    // keeps its heading.
    if (glm::length(flat) > 1e-4f) Self().SetRotation(LookRotation(flat, kUp));
}

void BombController::GetKick(Vec3 direction) {
    StartRoutine(IEKick(direction));
}

Routine BombController::IEKick(Vec3 direction) {
    if (IsServer()) {
        RunAfterKick(direction);
        co_return;
    }
    // Looks for authority once a frame. If it has not come within LIMIT_TIME_OUT, the kick is
    // dropped without effect.
    for (const double start = Time::Now(); Time::Now() - start <= LIMIT_TIME_OUT; co_await EndOfFrame()) {
        if (HasAuthority()) {
            RunAfterKick(direction);
            co_return;
        }
    }
}

void BombController::RunAfterKick(Vec3 direction) {
    // The bomb may have gone off while the kicker was waiting for authority.
    if (isExplored) return;
    // This also sets currTimeInState back to 0, so a kick during a run gives the bomb its full
    // running time again.
    ChangeState(BombState::RUNNING);
    timeRun = RemoteConfigSDK::Data().time_bomb_run;
    TurnAlong(direction);
    bombAnimatorController->PlayRunAnimation();
}

void BombController::ChangeState(BombState state) {
    bombState = state;
    currTimeInState = 0;
    if (state == BombState::RUNNING) {
        _inGameSmoothSyncTurning->ChangeToDynamicState();
        // Only the device that drives the smoother sends at once; on the others there is nothing
        // to send.
        if (const auto smoother = GetComponent<TransformSmoother>(); smoother && smoother->IsDriver()) {
            smoother->ForceSend();
        }
    } else {
        _inGameSmoothSyncTurning->ChangeToStaticState();
    }
}

void BombController::ChangeToIdle() {
    ChangeState(BombState::IDLE);
    bombAnimatorController->ClearAllBool();
}

void BombController::OnCollisionEnter(const Collision& collision) {
    const Collider& other = collision.collider;
    if (other.HasTag(GameTags::WALL_TAG)) {
        Log::Info("Touch wall");
        return Bounce(collision.point, collision.normal);
    }
    if (other.HasTag(GameTags::GROUND_TAG)) {
        if (collisionBlocker) collisionBlocker->Show();
        IsGrounded = true;
        return;
    }
    // A bomb that lies still does not go off when somebody touches it.
    if (bombState != BombState::RUNNING) return;
    if (!other.HasTag(GameTags::PLAYER_TAG) && !other.HasTag(GameTags::BOT_TAG)) return;
    const auto participant = other.GetComponentInParent<KickBombGamePlayerController>();
    if (!participant || participant->isPlayerFinish) return;
    // The client shows the blast at once and then tells the server. When the server's Rpc comes
    // back, the state check in Explosion keeps the animation from starting again.
    if (IsClient()) {
        Explosion();
        CmdExplosion();
    } else if (participant->IsBot()) {
        ServerExplosion();
    }
}

void BombController::Explosion() {
    _isDanger = true;
    attackRangeRenderer->Hide();
    // The server calls this every frame once the fuse is out, and this check lets the blast begin
    // only once.
    if (bombState == BombState::EXPLOSION || isIgnoreExplosion) return;
    isExplored = true;
    ChangeState(BombState::EXPLOSION);
    bombAnimatorController->PlayExplosionAnimation();
}

void BombController::CastExplosionAttack() {
    attackRangeRenderer->Hide();
    if (const auto sphere = GetComponent<SphereCollider>()) sphere->SetEnabled(false);
    if (!IsServer()) return;
    // With the default values and a scale of 3, the centre lies 0.5 * 3 = 1.5 above the pivot and
    // the radius is 0.75 * 3 = 2.25.
    const Vec3 centre = Position() + kUp * gizmoDrawOffsetFromPivot * Self().LocalScale().x;
    std::vector<Ref<KickBombGamePlayerController>> victims;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, BlastRadius())) {
        if (!collider->HasTag(GameTags::PLAYER_TAG) && !collider->HasTag(GameTags::BOT_TAG)) continue;
        const auto victim = collider->GetComponentInParent<KickBombGamePlayerController>();
        // A participant with several colliders turns up several times in the overlap but must die
        // only once.
        if (victim && std::ranges::count(victims, victim) == 0) victims.push_back(victim);
    }
    for (const auto& victim : victims) {
        if (!victim || victim->isPlayerFinish) continue;
        victim->Die();
        victim->RpcDie();
    }
}

void BombController::ShowExplosionEff() {
    if (const auto game = GlobalGameManager::GameController(); game && IsClient()) game->ShakeCamera();
    if (const auto pool = KickBombAudioPool::Instance(); pool && NetworkClient::Active()) pool->PlayBombSound();
    explosionEff->Show();
    renderer->Hide();
    // Only the server removes the bomb, after a delay that leaves the effect on view.
    if (IsServer()) Self().DestroyAfter(kSecondsToClearUp);
}

}  // namespace game::modes::kick_the_bomb
