/*
 * Flies bullets, turns their hits into damage and reads the fire button. Move arms a bullet with
 * its shooter and direction; OnUpdate then drives it until its time is up, unless OnTriggerEnter
 * ends it earlier on a player or a wall, and each of these endings goes through Spend. The button
 * asks CheckBullet once, on press, and the release fires by itself or along the dragged way,
 * depending on whether the range was shown.
 */
#include "game/modes/score/gem_hunter/bullet_controll.h"

#include "game/core/match/game.h"
#include "game/modes/score/gem_hunter/base_player_gem_hunter_controller.h"
#include "game/modes/score/gem_hunter/gemhunter_game_config.h"
#include "game/modes/score/gem_hunter/player_gem_hunter_controller.h"
#include "game/modes/shared/effects.h"

namespace game::modes::gem_hunter {

void PlayerGemHunterCheckDamage::TakeDamage(int damage) {
    DamageAble::TakeDamage(damage);
    player->OnAttackByBullet();
}

void BulletControll::OnCreate() {
    if (!body) body = GetComponent<Rigidbody>();
    speedMove = GemhunterGameConfig::Load().bulletMoveSpeed;
}

void BulletControll::Move(Vec3 direction, BasePlayerGemHunterController& shooter, bool canAttack) {
    canatck = canAttack;
    body->velocity = Vec3(0);
    parent = shooter;
    canmove = true;
    // The direction's length scales the speed, so callers need to pass a unit vector to get
    // speedMove.
    move = direction * speedMove;
    curTime = 0;
    if (auto collider = GetComponent<Collider>()) collider->SetEnabled(true);
}

void BulletControll::OnUpdate() {
    if (!canmove) return;
    curTime += Time::Delta();
    // Set again each frame, so that a push from physics doesn't slow or bend the flight for long.
    body->velocity = move;
    if (glm::length(move) > 1e-4f) Self().SetRotation(LookRotation(glm::normalize(move)));
    if (curTime < timeOut) return;
    Spend();
    if (trial) trial->Clear();
}

void BulletControll::Spend() {
    canmove = false;
    canatck = false;
    body->velocity = Vec3(0);
    parent = nullptr;
    Self().Destroy();
}

void BulletControll::OnTriggerEnter(Collider& other) {
    if (!canmove) return;
    Object& hit = other.Self();
    // A bullet passes through its own shooter without being spent.
    if (parent && &hit == &parent->Self()) return;
    try {
        if (other.HasTag(GameTags::PLAYER_TAG)) {
            HitPlayer(hit);
        } else if (other.HasTag("Wall")) {
            if (vfxOnObject) SpawnEffect(vfxOnObject, Self().Position());
            Spend();
        }
    } catch (const std::exception& error) {
        Log::Error("Exception bullet trigger: {}", error.what());
    }
}

void BulletControll::HitPlayer(Object& hit) {
    // A copy that may not hurt still shows the splash and is spent like the others.
    if (vfxOnPlayer) SpawnEffect(vfxOnPlayer, Self().Position());
    if (canatck) {
        // Cleared before the damage goes out, so another contact before Spend can't hurt a second
        // time.
        canatck = false;
        if (const auto damage = hit.GetComponent<DamageAble>()) damage->TakeDamage(1);
        if (parent) parent->WhenOhterDie();
    }
    Spend();
}

void ButtonFire::OnPress(const Pointer& pointer) {
    Stick::OnPress(pointer);
    curTimeHold = 0;
    move = Vec3(0);
    // Holds for the whole press: with no player or no bullet at this moment, neither aiming nor
    // firing follows, even if a bullet becomes ready while the thumb is down.
    check = player && player->CheckBullet();
}

void ButtonFire::OnUpdate() {
    if (!check) return;
    if (show) {
        move = Normalize(Vec3(Horizontal(), 0, Vertical()));
        player->RotateAttackRange(move);
        return;
    }
    curTimeHold += Time::Delta();
    if (curTimeHold < timeHoldToShowAttackRange) return;
    player->ShowAttackRange();
    show = true;
}

void ButtonFire::OnRelease(const Pointer& pointer) {
    if (check && player) {
        if (show) {
            player->HidenAttackRange();
            // The thumb has already left the stick, so the way is the last one it showed.
            player->ShootByDirection(move);
        } else {
            player->Shoot();
        }
    }
    check = false;
    show = false;
    curTimeHold = 0;
    Stick::OnRelease(pointer);
}

}  // namespace game::modes::gem_hunter
