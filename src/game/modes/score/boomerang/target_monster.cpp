/*
 * Builds a pillar from its synchronised fields, walks it along its lane and takes it apart hit by
 * hit. A hit passes the cooldown, acts on the part at hitPartIndex and then moves that index up by
 * one. A ball flies off and the parts above drop into the gap, while a bomb or the rabbit sends
 * every part still active flying. Parts move by routines that wait out their tweens, and the sway
 * and any drop must stop before a flight begins. The pillar goes when a part that removes it has
 * landed, or a moment after it walks past its bound.
 */
#include "game/modes/score/boomerang/target_monster.h"

#include "game/core/audio/sound_manager.h"
#include "game/modes/score/boomerang/bumerang_player_controller.h"
#include "game/modes/shared/controls.h"
#include "game/modes/shared/effects.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals/material.h"

namespace game::modes::boomerang {
namespace {

constexpr float kBelowTheGround = -2;  // where a knocked part falls to
constexpr float kRemovalDelay = 1;     // seconds after a pillar walks off
constexpr const char* kSensorTag = "BumerangTarget";

// Each ball of a stack in the next colour, so that the stack reads as parts to knock off.
constexpr std::array kBallColours{Color::Hex(0xFF5470), Color::Hex(0xFF9A3C), Color::Hex(0xFFD23F),
                                  Color::Hex(0x5FD75A), Color::Hex(0x3FA9FF), Color::Hex(0xA374FF),
                                  Color::Hex(0x3FDCCB)};

// A turn about the vertical keeps the offset's height and length, so only the compass direction of
// a flight changes.
Vec3 TurnedAboutUp(Vec3 offset, float degrees) {
    return AngleAxis(degrees, {0, 1, 0}) * offset;
}

void Heard(const char* sound) {
    if (NetworkClient::Active()) SoundManager::Instance().PlaySfx(sound);
}

float RandomAngle() {
    return static_cast<float>(Random::Range(0, 360));
}

}  // namespace

void Swing::OnStart() {
    originX = Self().LocalPosition().x;
    originYRotation = Self().LocalRotation();
}

void Swing::OnUpdate() {
    const auto now = static_cast<float>(Time::Now());
    // The phase tells the parts apart: with 30 degrees a part, the one at index 2 gets 60 degrees,
    // about 1.05 radians.
    const float phase = glm::radians(startAlpha);
    Vec3 position = Self().LocalPosition();
    // Only x is replaced here. The height belongs to IEJumpUp, so a part can sway while it drops.
    position.x = originX + amplitude * std::sin(speed * now + phase);
    Self().SetLocalPosition(position);
    const float turn = rotationAmplitude * std::sin(rotationSpeed * now + phase);
    Self().SetLocalRotation(originYRotation * Euler({0, turn, 0}));
}

void BaseTargetPart::OnStart() {
    parentMonster = GetComponentInParent<TargetMonster>();
}

void BaseTargetPart::GetHit(const Ref<BumerangPlayerController>& /*player*/, int hitDirectionFactor) {
    StopSwaying();
    if (targetPartType == TargetPartType::BOMB) {
        // A bomb that is hit vanishes on the spot. One that merely goes with its pillar takes the
        // path through IEDeath and flies like a ball.
        Hide();
        // Only where somebody looks.
        if (explosion && NetworkClient::Active()) SpawnEffect(explosion, Position());
        Heard("modes/boomerang/boom");
        return;
    }
    StartRoutine(IEMoveByForce(hitDirectionFactor));
}

// A running drop or sway would keep writing the local position and pull the part off its flight.
// The collider goes too, so that a flying part no longer meets anything.
void BaseTargetPart::StopSwaying() {
    drop.Stop();
    if (const auto swing = GetComponent<Swing>()) swing->SetEnabled(false);
    if (partCollider) partCollider->SetEnabled(false);
}

Routine BaseTargetPart::IEMoveByForce(int hitDirectionFactor) {
    PlayKnocked(hitDirectionFactor);
    // Only z follows the boomerang: an offset of (0, 2, 3) stays so on the way out and becomes (0,
    // 2, -3) on the way back.
    const Vec3 away{offsetVector.x, offsetVector.y, offsetVector.z * static_cast<float>(hitDirectionFactor)};
    co_await FlyAndFall(Position() + away);
}

Routine BaseTargetPart::IEDeath(int index) {
    StopSwaying();
    PlayDeath();
    co_await FlyAndFall(DeathGoal(index));
    // Several parts of one pillar can get here; Remove lets only the first call through.
    if (RemovesPillar() && parentMonster) parentMonster->Remove();
}

Routine BaseTargetPart::FlyAndFall(Vec3 goal) {
    TweenPosition(Self(), goal, {.seconds = moveUpTime, .ease = moveUpEaseType});
    // The tween is not awaited itself, so this wait has to last as long as the tween does.
    co_await Seconds(moveUpTime);
    const Vec3 landed = Position();
    TweenPosition(Self(), {landed.x, kBelowTheGround, landed.z}, {.seconds = fallTime, .ease = moveDownEaseType});
    co_await Seconds(fallTime);
    Hide();
}

void BaseTargetPart::JumpUp(float distance) {
    drop.Stop();
    drop = StartRoutine(IEJumpUp(distance));
}

// The curve runs from 0 to -1, so a positive distance moves the part down. The position is read
// afresh in each frame to keep the x that the sway has written.
Routine BaseTargetPart::IEJumpUp(float distance) {
    const float startHeight = Self().LocalPosition().y;
    for (float elapsed = 0; elapsed < jumpTime; elapsed += Time::Delta()) {
        Vec3 position = Self().LocalPosition();
        position.y = startHeight + secondAnimationCurve.Evaluate(elapsed / jumpTime) * distance;
        Self().SetLocalPosition(position);
        co_await NextFrame();
    }
    // The loop stops short of the curve's end, so the last height is set exactly. With a jumpTime
    // of 0 the loop is skipped, nothing is divided by zero and the part lands at once.
    Vec3 position = Self().LocalPosition();
    position.y = startHeight + secondAnimationCurve.Evaluate(1) * distance;
    Self().SetLocalPosition(position);
}

void TargetPart::PlayKnocked(int /*hitDirectionFactor*/) {
    if (targetPartType == TargetPartType::RABIT && animator) animator->Play("FallBack");
}

Vec3 TargetPart::DeathGoal(int index) const {
    // The bottom part goes straight up; the others go along their offset in a random direction.
    if (index == 0) return Position() + Vec3(0, yOffsetOfBottomBallWhenDie, 0);
    return Position() + TurnedAboutUp(offsetVector, RandomAngle());
}

void TargetMole::PlayKnocked(int hitDirectionFactor) {
    if (!animatorController || targetPartType == TargetPartType::BOMB || targetPartType == TargetPartType::BALL) return;
    animatorController->Play(hitDirectionFactor == 1 ? "Fallback" : "FallForward");
    Heard("modes/boomerang/squeak");
}

void TargetMole::PlayDeath() {
    PlayKnocked(1);
}

Vec3 TargetMole::DeathGoal(int index) const {
    const Vec3 offset = index == 0 ? Vec3(0, yOffsetOfBottomBallWhenDie, 1) : offsetVector;
    return Position() + TurnedAboutUp(offset, RandomAngle());
}

// With percentHasBomb at 0.5, about half the pillars get no bomb, 15% get one at index 1 and 35%
// get one from index 2 up. The upper bound is exclusive, so the highest index drawn is parts - 1.
int TargetMonster::GetRandomBombIndex(int parts) const {
    if (Random::Value() > percentHasBomb) return -1;
    if (Random::Value() < 0.3f) return 1;
    return Random::Range(2, parts);
}

void TargetMonster::OnStart() {
    BuildParts();
    // Taken after the build, as the parts do not exist before it. Index 2 is the first part to be
    // hit, so its height becomes the hit height for the pillar's whole life.
    if (listBodyPart.size() > 2) partHitPosition = listBodyPart[2]->Self().LocalPosition();
}

// Numbers from the server are taken only within the shapes a pillar can have.
void TargetMonster::BuildParts() {
    const int parts = std::clamp(numPart.Get(), MIN_NUM_PART, MAX_NUM_PART);
    const auto add = [this](const Template& part, int index) {
        Object& made = Instantiate(part, {.parent = Self()});
        made.SetLocalPosition({0, DISTANCE_BETWEEN_TWO_PART * static_cast<float>(index), 0});
        auto& body = made.Require<BaseTargetPart>();
        body.parentMonster = *this;
        if (const auto swing = made.GetComponent<Swing>()) {
            swing->startAlpha = swingPartStartAlpha * static_cast<float>(index);
        }
        if (const auto look = made.TryFind("Look/Tinted")) {
            Material::Of(*look).tint = kBallColours.at(static_cast<std::size_t>(index) % kBallColours.size());
        }
        listBodyPart.emplace_back(body);
    };
    for (int i = 0; i < parts - 1; ++i) add(i == bombIndex ? bombTemplate : ballTemplate, i);
    listBodyPart.front()->Self().tag = kSensorTag;
    add(rabbitTemplate, parts - 1);
    RABBIT_INDEX = parts - 1;
    // The top place is the rabbit's and the loop above stops below it, so a bomb drawn for that
    // index was never built.
    if (bombIndex == RABBIT_INDEX) bombIndex = -1;
    // With 7 parts, 0.6 s and a 0.1 s offset, indices 6, 5, 4 and 3 drop in 0.6, 0.5, 0.4 and 0.3
    // s. Index 2 is the first to be knocked and has nothing to drop into.
    for (int i = parts - 1; i >= 3; --i) {
        listBodyPart[i]->jumpTime = MAX_JUMP_TIME - jumpTimeOffset * static_cast<float>(parts - i - 1);
    }
}

bool TargetMonster::IsHitPart(const BaseTargetPart& part) const {
    // After the rabbit is hit the index equals the list's size, so the bound is checked before the
    // list is read.
    return hitPartIndex < std::ssize(listBodyPart) && listBodyPart[hitPartIndex].Get() == &part;
}

void TargetMonster::OnUpdate() {
    if (DebugKeyDown(Key::A)) GetHit(nullptr, 1);
    if (DebugKeyDown(Key::F)) {
        for (const auto& part : listBodyPart) {
            if (part->isTest) part->PlayFall();
        }
    }
    if (!isMoving) return;
    const float step = moveSpeed * Time::Delta();
    Vec3 position = Self().Position();
    position.x += isMoveRight ? step : -step;
    Self().SetPosition(position);
    // Only the bound ahead counts, so a pillar may start beyond the one behind it. The test stays
    // true in later frames, and the exchange keeps the removal from being scheduled again.
    const bool isGone = isMoveRight ? position.x > maxXPosition : position.x < minXPosition;
    if (isGone && !std::exchange(isPrepareDestroy, true)) Invoke(kRemovalDelay, [this] { Remove(); });
}

void TargetMonster::GetHit(const Ref<BumerangPlayerController>& player, int hitDirectionFactor) {
    if (!canGetHit) return;
    canGetHit = false;
    Invoke(canGetHitCooldown, [this] { SetCanGetHit(); });
    if (isDeath || hitPartIndex >= std::ssize(listBodyPart)) return;

    BaseTargetPart& part = *listBodyPart[hitPartIndex];
    const bool isBomb = part.targetPartType == TargetPartType::BOMB;
    if (isBomb || part.targetPartType == TargetPartType::RABIT) {
        if (player) player->GetPoint(isBomb ? BOMB_SCORE : RABBIT_SCORE);
        // Death and CloseUpAbove both need the index of the part just hit, so it moves on only
        // after them.
        Death(hitPartIndex);
    } else {
        if (player) player->GetPoint(BALL_SCORE);
        part.GetHit(player, hitDirectionFactor);
        CloseUpAbove(hitPartIndex);
    }
    ++hitPartIndex;
}

// What stands over the knocked part drops down the gap, so that the next one is at the hit height.
void TargetMonster::CloseUpAbove(int index) {
    // With parts 1 apart and the hit height at 2, knocking part 2 brings part 3 from 3 to 2 and
    // part 4 from 4 to 3. Each distance is measured from the present height, so a part caught in
    // mid-drop at 3.4 and now due at 2 gets 1.4.
    float height = partHitPosition.y;
    for (int i = index + 1; i < std::ssize(listBodyPart); ++i) {
        BaseTargetPart& part = *listBodyPart[i];
        if (!part.Self().IsActive()) continue;
        part.JumpUp(part.Self().LocalPosition().y - height);
        height += DISTANCE_BETWEEN_TWO_PART;
    }
}

void TargetMonster::Death(int index) {
    isDeath = true;
    if (boxCollider) boxCollider->SetEnabled(false);
    // This is the part's own GetHit, not the pillar's. The points have already been given, so no
    // player is passed.
    listBodyPart[index]->GetHit(nullptr, 1);
    for (int i = 0; i < std::ssize(listBodyPart); ++i) {
        if (i != index && listBodyPart[i]->Self().IsActive()) listBodyPart[i]->Death(i);
    }
}

void TargetMonster::Remove() {
    // The server test comes first, so isRemoved is set on the server alone, where it stops a
    // second destroy of the same pillar.
    if (IsServer() && !std::exchange(isRemoved, true)) NetworkServer::Instance().Destroy(Self());
}

// At a scene's unload the spawner may have gone first; its subscription went with it.
void TargetMonster::OnDestroy() {
    OnPillarDestroy(LineIndex);
}

}  // namespace game::modes::boomerang
