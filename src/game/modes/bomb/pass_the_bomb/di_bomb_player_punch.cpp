// A player's punch, the stun it deals, and the bomb changing hands.

#include "game/core/audio/sound_manager.h"
#include "game/modes/bomb/pass_the_bomb/bots/di_bomb_bot_controller.h"
#include "game/modes/bomb/pass_the_bomb/di_bomb_game_controller.h"
#include "game/modes/bomb/pass_the_bomb/di_bomb_player_controller.h"
#include "game/modes/shared/effects.h"
#include "platform/physics/queries.h"

namespace game::modes::pass_the_bomb {
namespace {

using enum DiBombCharacterState;

constexpr std::size_t kPunchBuffer = 10;  // colliders that one punch can see
constexpr const char* kLeverTag = "InteractiveObject";

}  // namespace

bool DiBombPlayerController::ClientPlayerKickBomb() {
    if (kickCooldownCounter > 0) return false;
    return ThrowPunch();
}

bool DiBombPlayerController::BotCheckAndPunchTarget(const Object& target) {
    if (kickCooldownCounter > 0) return false;
    RotateTo(target);
    ThrowPunch();
    return true;
}

void DiBombPlayerController::Kick() {
    if (IsDie()) return;
    isPunching = true;
    kickCooldownCounter = kickCooldown;
    const bool isStanding = characterState.Is(IDLE);
    if (isStanding) {
        characterState.To(ATTACK);
        timeInState = 0;
    }
    if (isHoldingBomb) {
        playerAnimatorController->PlayPunchCamBombAnimation();
    } else if (isStanding) {
        playerAnimatorController->PlayIdlePunchAnimation();
    } else {
        playerAnimatorController->PlayPunchAnimation();
    }
}

void DiBombPlayerController::RotateTo(const Object& target) {
    const Vec3 way = target.Position() - Position();
    if (Vec2(way.x, way.z) != Vec2(0)) Self().SetRotation(LookRotation(Vec3(way.x, 0, way.z)));
}

void DiBombPlayerController::IdleAnimationEvent() {
    isPunching = false;
    if (IsStunned()) return;
    if (const auto bot = Bot()) return bot->AfterPunchEvent();
    if (!characterState.Is(RUNNING)) Idle();
}

bool DiBombPlayerController::JudgesItsPunches() const {
    return IsBot() || HasAuthority();
}

void DiBombPlayerController::DetectPunch() {
    if (IsServer() && !IsClient() && !IsBot()) return;  // the owner's phone judges a person's punch
    if (!JudgesItsPunches() || IsDie()) return;

    const Vec3 forward = Flat(Self().Forward());
    const Vec3 center = Position() + Normalize(forward) * m_DetectorOffsetZ + kUp * m_DetectorOffsetY;
    auto seen = Physics::OverlapBox(center, m_DetectorSize, Self().Rotation(), punchLayerMask);
    if (seen.size() > kPunchBuffer) seen.resize(kPunchBuffer);

    // Each character counts once, however many of its colliders are in the box.
    std::vector<Ref<Collider>> targets;
    std::vector<const DiBombPlayerController*> struck;
    for (const auto& collider : seen) {
        if (!collider) continue;
        const auto character = collider->GetComponent<DiBombPlayerController>();
        if (!character) {
            targets.push_back(collider);
            continue;
        }
        if (character->uniquePlayerId == uniquePlayerId) continue;
        if (std::ranges::find(struck, character.Get()) != struck.end()) continue;
        struck.push_back(character.Get());
        targets.push_back(collider);
    }

    bool hasPassBomb = false;
    for (const auto& collider : targets) {
        Log::Error("hasPassBomb: {}", hasPassBomb);
        if (collider->HasTag(kLeverTag)) {
            // A bot's hit on the lever is the server's alone, and it tells everybody.
            if (!IsBot() || IsServer()) ToggleLever.Ask();
            continue;
        }
        const auto victim = collider->GetComponent<DiBombPlayerController>();
        if (!victim || victim->isPlayerFinish) continue;
        Log::Error("PUNCH PLAYER {}", victim->playerName.Get());
        hasPassBomb = PunchPlayers(collider->Self(), hasPassBomb);
    }
}

// Every hit is stunned, and the first one hit by the holder takes the bomb.
bool DiBombPlayerController::PunchPlayers(Object& hitObject, bool hasPassBomb) {
    if (!JudgesItsPunches() || gameController->bombLock) return hasPassBomb;
    if (hitObject.tag != GameTags::PLAYER_TAG && hitObject.tag != GameTags::BOT_TAG) return hasPassBomb;
    const auto victim = hitObject.GetComponentInParent<DiBombPlayerController>();
    if (!victim || victim == this) return hasPassBomb;

    IsBot() ? victim->ServerStun() : victim->TakeStun.Ask(victim->stunTime);
    if (!isHoldingBomb || hasPassBomb) return hasPassBomb;

    Log::Error("PASS");
    if (IsBot()) {
        victim->ServerSwitchToBombState();
        ServerSwitchOffBombState();
    } else {
        victim->ReceiveBomb.Ask();
        ReleaseBomb.Ask();
    }
    return true;
}

void DiBombPlayerController::PlayerToggleLevel() const {
    SoundManager::Instance().PlaySfx("modes/pass_the_bomb/lever");
    gameController->levelController->ToggleLevel();
}

// On a phone that judged a bot's punch, these act there alone: the server's word follows.
void DiBombPlayerController::ServerStun() {
    IsServer() ? TakeStun.Ask(stunTime) : TakeStun.HereOnly(stunTime);
}

void DiBombPlayerController::ServerSwitchToBombState() {
    IsServer() ? ReceiveBomb.Ask() : ReceiveBomb.HereOnly();
}

void DiBombPlayerController::ServerSwitchOffBombState() {
    IsServer() ? ReleaseBomb.Ask() : ReleaseBomb.HereOnly();
}

void DiBombPlayerController::Stun() {
    TakeStun.HereOnly(stunTime);
}

// Every blow shows, but only one that is free to be stunned stuns.
bool DiBombPlayerController::FeelsTheBlow() {
    if (isPlayerFinish) return false;
    if (hitEffect.prefab.size()) SpawnEffect(hitEffect, Position() + effectSpawnOffset);
    return !isHoldingBomb;
}

void DiBombPlayerController::ShowStun() {
    stunEffect->Show();
    playerAnimatorController->PlayStun();
    isPunching = false;
    if (const auto bot = Bot()) bot->Stun();
    SoundManager::Instance().PlayKickBomb();
}

void DiBombPlayerController::EndStun() {
    stunEffect->Hide();
    if (HasAuthority() && !IsBot()) {
        StopRunning();
    } else {
        Idle();
    }
}

bool DiBombPlayerController::DoubleCheckHoldingBomb() const {
    const auto players = gameController->roomController->Participants<DiBombPlayerController>();
    return std::ranges::count_if(players, [](const auto& player) { return player->isHoldingBomb; }) < 2;
}

bool DiBombPlayerController::SwitchToBombState() {
    Stun();
    if (isPlayerFinish || !DoubleCheckHoldingBomb()) return false;
    HoldBomb();
    SoundManager::Instance().PlaySfx("modes/pass_the_bomb/pass");
    return true;
}

void DiBombPlayerController::HoldBomb() {
    isHoldingBomb = true;
    theBombRig->Show();
    theBomb->Show();
    bombMaterial->SetFloat(Material::kRedOpacity, 0);
    bombMaterial->SetFloat(Material::kSpeed, 0);
    fuseDial->SetFloat(Material::kPercent, 1);
    nextFuseTick = 0;
    playerAnimatorController->SetRuntimeAnimatorController(diBombAnimator);
    speed = _standardSpeed * holdingBombSpeedWeight;
    if (const auto bot = Bot()) bot->BotSwitchToBombState();
    kickCooldownCounter = 0;
}

// On the server, a pass also takes the bomb from whoever held it, so that no late word can leave two holders.
bool DiBombPlayerController::ReceiveBombHere() {
    if (!IsServer()) return SwitchToBombState();
    const auto passer = gameController->Holder();
    if (!SwitchToBombState()) return false;
    if (passer && passer != this) passer->ServerSwitchOffBombState();
    return true;
}

bool DiBombPlayerController::MayReceiveFrom(const NetworkConnection& sender) const {
    const auto holder = gameController->Holder();
    return holder && holder != this && !holder->IsBot() && holder->Owner() == &sender && !isPlayerFinish &&
           gameController->Phase() == MatchPhase::Playing;
}

bool DiBombPlayerController::MayReleaseFrom(const NetworkConnection& sender) const {
    if (IsBot() || Owner() != &sender) return false;
    if (!isHoldingBomb) return true;  // the pass has taken it already, and there is nothing to do
    const auto players = gameController->roomController->Participants<DiBombPlayerController>();
    return std::ranges::any_of(players, [this](const auto& player) { return player != this && player->isHoldingBomb; });
}

bool DiBombPlayerController::SwitchOffBombState() {
    if (!isHoldingBomb) return false;
    speed = _standardSpeed;
    if (const auto bot = Bot()) bot->BotSwitchOffBombState();
    isHoldingBomb = false;
    theBomb->Hide();
    theBombRig->Hide();
    IdleAnimationEvent();
    playerAnimatorController->SetRuntimeAnimatorController(normalStateAnimator);
    return true;
}

// The fuse's every step names the holder: a phone whose own judgement of a punch went otherwise follows it. That
// includes a pass that the server refused, which left a second bomb here beside the one that it dropped afresh.
void DiBombPlayerController::FollowFuse(float percentage) {
    for (const auto& other : gameController->roomController->Participants<DiBombPlayerController>()) {
        if (other != this) other->SwitchOffBombState();
    }
    if (!isHoldingBomb) {
        if (isPlayerFinish) return;
        HoldBomb();
    }
    UpdateBomb(percentage);
}

void DiBombPlayerController::UpdateBomb(float percentage) {
    if (!theBomb) return;
    bombMaterial->SetFloat(Material::kRedOpacity, percentage);
    bombMaterial->SetFloat(Material::kSpeed, gameController->bombBlinkSpeed * percentage);
    fuseDial->SetFloat(Material::kPercent, 1 - std::clamp(percentage, 0.f, 1.f));
    if (percentage >= 0.5f && animator->clips != diBombSapNoAnimator)
        playerAnimatorController->SetRuntimeAnimatorController(diBombSapNoAnimator);

    // The fuse ticks, faster and faster as it burns down.
    fuseClock += Time::Delta();
    if (fuseClock < nextFuseTick) return;
    SoundManager::Instance().PlaySfx("modes/pass_the_bomb/fuse");
    nextFuseTick = fuseClock + std::lerp(0.7f, 0.12f, std::clamp(percentage, 0.f, 1.f));
}

}  // namespace game::modes::pass_the_bomb
