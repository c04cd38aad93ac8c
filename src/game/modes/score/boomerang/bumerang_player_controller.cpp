/*
 * Carries one participant's throw from the request to the points. The throw clip's event releases
 * the boomerang; its return plays the catch clip, whose event puts it back in the hand and clears
 * isThrowing. On the judging device the boomerang reports a hit here, which knocks the local
 * pillar first and then goes to the others. The pillar answers through GetPoint, and the score
 * itself changes only on a server, either directly or through the owner's command.
 */
#include "game/modes/score/boomerang/bumerang_player_controller.h"

#include "game/core/audio/sound_manager.h"
#include "game/core/hud/add_score_effect.h"
#include "game/modes/score/boomerang/bumerang_bot_controller.h"
#include "game/modes/score/boomerang/bumerang_game_controller.h"
#include "game/modes/score/boomerang/bumerang_ui_controller.h"
#include "game/modes/score/boomerang/target_monster.h"
#include "game/modes/shared/effects.h"

namespace game::modes::boomerang {
namespace {

// The server checks a phone's points against these three values before adding them.
bool IsPoint(int point) {
    return point == TargetMonster::BALL_SCORE || point == TargetMonster::RABBIT_SCORE ||
           point == TargetMonster::BOMB_SCORE;
}

}  // namespace

void BumerangPlayerController::OnStart() {
    BasePlayerController::OnStart();
    if (!bumerangBotController) bumerangBotController = GetComponent<BumerangBotController>();
    // Arrive raises this event, so the catch clip is asked for on arrival too, and not only from
    // the catching distance on.
    OnCompleteThrow.Subscribe(this, &Self_::PlayCatchAnimation);
    // The row on the near side throws along +z, the one on the far side along -z.
    Self().SetRotation(Euler({0, Position().z < 0 ? 0.f : 180.f, 0}));
}

void BumerangPlayerController::OnStartClient() {
    BasePlayerController::OnStartClient();
    // The bot test matters where this device has authority over a bot, which must not wear the
    // skin of the device's own participant.
    bumerangSkinIndex = HasAuthority() && !IsBot() ? 1 : 0;
    // Applied directly as well, so that the skin does not depend on the change hook when the value
    // stays 0.
    SetBumerangSkin();
}

void BumerangPlayerController::OnStartLocalPlayer() {
    BasePlayerController::OnStartLocalPlayer();
    if (playerIndicator) playerIndicator->Hide();
    if (bumerang && bumerang->trail2) bumerang->trail2->Show();
}

void BumerangPlayerController::OnBumerangSkinIndexChange(int /*oldIndex*/, int /*newIndex*/) {
    SetBumerangSkin();
}

void BumerangPlayerController::SetBumerangSkin() const {
    if (const auto inHand = bumerangRenderer ? bumerangRenderer->GetComponent<BumerangController>() : nullptr) {
        inHand->SetSkin(bumerangSkinIndex);
    }
    if (bumerang) bumerang->SetSkin(bumerangSkinIndex);
}

void BumerangPlayerController::GameSessionStart() {
    if (bumerangBotController) bumerangBotController->OnBotStartGame();
}

void BumerangPlayerController::GameSessionEnd() {
    if (bumerangBotController) bumerangBotController->OnBotCompletedGame();
    PlayerFinishGameAnalyticsProcess(BumerangGameController::Instance()->gameName, InduceDataForEndStatusEvent());
}

bool BumerangPlayerController::PlayThrowAnimation() {
    if (isPlayerFinish) return false;
    playerAnimatorController->PlayThrowBumerangAnimation();
    return true;
}

void BumerangPlayerController::BotThrowBumerang() {
    if (!RequireServer() || isThrowing || isPlayerFinish) return;
    // Set before the clip plays and cleared in CatchBumerang, so the bot's next throw waits until
    // this one is caught.
    isThrowing = true;
    // The server plays the clip itself, because the Rpc leaves it out.
    PlayThrowAnimation();
    RpcThrowBumerang();
}

void BumerangPlayerController::ServerThrowBumerang() {
    if (IsClient() || isPlayerFinish) return;
    ThrowBumerang();
    RpcThrowBumerang();
}

void BumerangPlayerController::ThrowBumerang() {
    if (!bumerang) return;
    if (bumerangRenderer) bumerangRenderer->Hide();
    // Shown before it starts, because hiding the boomerang is what stops a flight and clears
    // isMoving.
    bumerang->Show();
    bumerang->StartFly();
    OnStartThrow();
    Heard("modes/boomerang/throw");
}

void BumerangPlayerController::CatchBumerang() {
    if (bumerangRenderer) bumerangRenderer->Show();
    // Both the clip's own event and PlayCatchBumerangEndAnimation come here. The sound is tied to
    // the boomerang still being shown, so it must come before Hide, and a second call for the same
    // throw is silent.
    if (bumerang && bumerang->Self().IsActiveSelf()) Heard("modes/boomerang/catch");
    if (bumerang) bumerang->Hide();
    isThrowing = false;
}

// Loud on this phone's own participant, and softer for the others, who throw all the time.
void BumerangPlayerController::Heard(const char* sound) const {
    if (NetworkClient::Active()) SoundManager::Instance().PlaySfx(sound, HasAuthority() && !IsBot() ? 1.f : 0.35f);
}

void BumerangPlayerController::PlayCatchBumerangEndAnimation() {
    playerAnimatorController->PlayAnimation(AnimationName::ANIM_Catch_BUMERANG_END);
    CatchBumerang();
}

// A person's own phone, or the server for bots; a host judges everybody's, from its own copies of the flights.
bool BumerangPlayerController::DecidesHitsHere() const {
    if (isPlayerFinish) return false;
    if (IsServer()) return IsClient() || IsBot();
    return HasAuthority() && !IsBot();
}

void BumerangPlayerController::ReportHit(const TargetMonster& pillar, int direction) {
    const Ref<NetworkIdentity>& target = pillar.Identity();
    // Applied here first, because neither route comes back to this device: the Rpc skips the
    // server and the owner, and the server passes a command on through that same Rpc.
    HitPillarOf(target, direction);
    IsServer() ? RpcHitPillar(target, direction) : CmdHitPillar(target, direction);
}

void BumerangPlayerController::ServerHitPillar(const Ref<NetworkIdentity>& target, int direction) {
    if (IsClient()) return;
    // The direction comes from a phone, so anything but 1 for the way out or -1 for the pause and
    // the way back is refused.
    if (direction != 1 && direction != -1) return Sender().Refuse("CmdHitPillar with no direction of flight");
    // The server knocks its own copy of the pillar here, since the Rpc that follows skips it.
    HitPillarOf(target, direction);
    RpcHitPillar(target, direction);
}

void BumerangPlayerController::HitPillarOf(const Ref<NetworkIdentity>& target, int direction) {
    // A target that no longer resolves to an object is passed over, and nothing is knocked.
    if (!target) return;
    const auto pillar = target->GetComponent<TargetMonster>();
    if (!pillar) return Log::Info("null roi {}", target->Self().name);
    HitPillar(*pillar, direction);
}

void BumerangPlayerController::HitPillar(TargetMonster& target, int direction) {
    // The effect is only for devices with a client running; a server without one still knocks the
    // pillar.
    if (hitEffect && bumerang && NetworkClient::Active()) SpawnEffect(hitEffect, bumerang->Position());
    target.GetHit(*this, direction);
}

void BumerangPlayerController::GetPoint(int point) {
    // The counts and the display come before MayScore is asked, so they follow every hit applied
    // on this device, while the score takes only those made during play.
    if (point == TargetMonster::BALL_SCORE) ++hitBallCount;
    if (point == TargetMonster::BOMB_SCORE) ++hitBombCount;
    if (point == TargetMonster::RABBIT_SCORE) ++hitRabbitCount;
    ShowPoint(point);
    if (!MayScore()) return;
    // When a person in a room hits a ball, the owner's phone sends CmdGetPoint(1), the other
    // phones send nothing, and the room server's own copy of the hit matches neither branch. The
    // point is therefore added once, when the command arrives.
    if (IsClientOnly()) {
        if (HasAuthority() && !IsBot()) CmdGetPoint(point);
    } else if (IsClient() || IsBot()) {
        // A host counts everybody's points, and a room server its bots': a person's come from its own phone.
        visualScore = visualScore + point;
    }
}

bool BumerangPlayerController::MayScore() const {
    const auto game = BumerangGameController::Instance();
    // Without a game controller the answer is no, so nothing is scored before it exists.
    return !isPlayerFinish && game && game->Phase() == MatchPhase::Playing;
}

void BumerangPlayerController::ServerGetPoint(int point) {
    if (IsClient()) return;
    if (!IsPoint(point)) return Sender().Refuse("CmdGetPoint with a number that no hit gives");
    // Asked again on the server: a point sent in the last moment of play but received after it is
    // not added.
    if (MayScore()) visualScore = visualScore + point;
}

// Heard and seen on every device that applied the hit, so nothing is relayed.
void BumerangPlayerController::ShowPoint(int point) const {
    if (NetworkClient::Active()) {
        SoundManager& sound = SoundManager::Instance();
        if (point == TargetMonster::BALL_SCORE) sound.PlayHitBall();
        if (point == TargetMonster::BOMB_SCORE) sound.PlayHitBomb();
        if (point == TargetMonster::RABBIT_SCORE) sound.PlayHitRabbit();
    }
    if (bumerangScore) bumerangScore->ShowScoreEffect(point);
    const auto game = BumerangGameController::Instance();
    // The HUD belongs to the person at this device, so hits by bots and by other participants do
    // not show on it.
    if (HasAuthority() && !IsBot() && game && game->bumerangUIController) {
        game->bumerangUIController->ShowScoreEffect(point);
    }
}

void BumerangPlayerController::UpdateScoreUI(int oldScore, int newScore) {
    // The effect shows the change and not the total: a bomb that takes the score from 5 to 4 shows
    // -1.
    if (const auto effects = AddScoreEffectManager::Instance())
        effects->ShowAddScoreEffect(Self(), newScore - oldScore);
}

void BumerangPlayerController::CalculateScore() {
    Log::Info("Player score: {}", convertedGameScore);
    convertedGameScore = static_cast<float>(visualScore.Get());
}

EventParameters BumerangPlayerController::InduceDataForEndStatusEvent() const {
    return {{"score", visualScore.Get()}, {"ball", hitBallCount}, {"rabbit", hitRabbitCount}, {"bomb", hitBombCount}};
}

void BumerangGameAnimatorEventReceiver::OnCreate() {
    Animator& clips = Self().Require<Animator>();
    // Ties a clip event, by its name, to a method of the player. The player is looked up when the
    // event fires and not here, so an event with no player above the model does nothing.
    const auto forward = [this, &clips](const char* event, void (BumerangPlayerController::*step)()) {
        clips.OnEvent(event).Subscribe(this, [this, step] {
            if (const auto player = GetComponentInParent<BumerangPlayerController>()) std::invoke(step, *player);
        });
    };
    // These names must match the events set in the clips: without the first no boomerang is
    // released by the clip, and without the catch events a bot's isThrowing stays set.
    forward("ThrowBumerang", &BumerangPlayerController::ThrowBumerang);
    forward("CatchBumerang", &BumerangPlayerController::CatchBumerang);
    forward("PlayCatchBumerangEndAnimation", &BumerangPlayerController::PlayCatchBumerangEndAnimation);
}

}  // namespace game::modes::boomerang
