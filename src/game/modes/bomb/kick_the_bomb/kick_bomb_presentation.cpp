/*
 * Shows what surrounds the play: a tint that fades in and out at a death, the kick controls, the
 * opening cut scene and name labels at a fixed angle. The map preview starts the cut scene by
 * showing its timeline, whose animation events then call back for the laugh, the scare and the
 * end. The controls stay hidden until the session starts and go away when the game ends. The
 * tint's fades share one routine handle, so starting one stops the one before.
 */
#include "game/modes/bomb/kick_the_bomb/kick_bomb_presentation.h"

#include "game/modes/bomb/kick_the_bomb/kick_bomb_player_controller.h"
#include "game/modes/bomb/kick_the_bomb/kick_bomb_rules.h"

namespace game::modes::kick_the_bomb {
namespace {

constexpr float kStartSequencePause = 0.5f;  // seconds

}  // namespace

void DeathIndicator::OnCreate() {
    if (!img) img = GetComponent<Graphic>();
}

void DeathIndicator::FadeIn() {
    // Two fades running together would both write the alpha every frame and make it flicker.
    fading.Stop();
    // Starts from the alpha on screen, so a fade that is interrupted halfway does not jump.
    fading = StartRoutine(IETween(img->color.a, targetAlpha, timeFadeIn, 0));
}

void DeathIndicator::FadeOut() {
    fading.Stop();
    // The delay spans a whole fade-in and the stay: with 0.5 and 2 seconds, the tint begins to
    // fade 2.5 seconds after the call.
    fading = StartRoutine(IETween(targetAlpha, 0, timeFadeOut, timeStay + timeFadeIn));
}

void DeathIndicator::OnAlphaUpdate(float value) const {
    img->color = img->color.WithAlpha(value);
}

void DeathIndicator::PlayStartSequence() {
    fading.Stop();
    fading = StartRoutine(IEStartSequence());
}

Routine DeathIndicator::IEStartSequence() {
    // A timeFadeIn of 0 skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < timeFadeIn; elapsed += Time::Delta()) {
        OnAlphaUpdate(targetAlpha * elapsed / timeFadeIn);
        co_await NextFrame();
    }
    OnAlphaUpdate(targetAlpha);
    // Changes nothing on screen; it keeps the routine going a little longer after the tint is
    // full.
    co_await Seconds(kStartSequencePause);
}

Routine DeathIndicator::IETween(float from, float to, float seconds, float delay) {
    if (delay > 0) co_await Seconds(delay);
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        OnAlphaUpdate(Lerp(from, to, elapsed / seconds));
        co_await NextFrame();
    }
    OnAlphaUpdate(to);
}

void KickBombUIController::OnStart() {
    BaseUIController::OnStart();
    ShowControls(false);
}

void KickBombUIController::OnDestroy() {
    // Undoes the registration made in RegisterWithGameController, so the game does not go on
    // calling a destroyed listener. The game may already be gone.
    if (const auto game = GlobalGameManager::GameController()) game->RemoveSpectatingModeListener(this);
    // Another instance may have taken the slot by now, and it must stay in place.
    if (TheOne<KickBombUIController>() == this) TheOne<KickBombUIController>() = nullptr;
    BaseUIController::OnDestroy();
}

void KickBombUIController::RegisterWithGameController(BaseGameController& game) {
    BaseUIController::RegisterWithGameController(game);
    game.RegisterSpectatingModeEvent(this);
}

void KickBombUIController::GameSessionStart() {
    BaseUIController::GameSessionStart();
    ShowControls(true);
}

void KickBombUIController::MiniGameEnd() {
    BaseUIController::MiniGameEnd();
    ShowControls(false);
}

void KickBombUIController::ShowControls(bool show) const {
    joystick->SetActive(show);
    punchBombBtn->SetActive(show);
}

void KickBombCutSceneController::OnStart() {
    cinematicTimelineObj->Hide();  // until the preview: shown again, its animator starts afresh
    Animator& timeline = cinematicTimelineObj->Require<Animator>();
    timeline.OnEvent("BossLaugh").Subscribe(this, &KickBombCutSceneController::BossLaugh);
    timeline.OnEvent("PlayerScare").Subscribe(this, &KickBombCutSceneController::PlayerScare);
    timeline.OnEvent("FinishCutScene").Subscribe(this, &KickBombCutSceneController::FinishCutScene);
    timeline.OnEvent("CutSceneEnd").Subscribe(this, &KickBombCutSceneController::CutSceneEnd);
}

// The camera work and the scenery are optional; the timeline object is not, as its events drive
// the rest of the scene.
void KickBombCutSceneController::CutSceneStart() const {
    if (cameraWork) cameraWork->Show();
    cinematicTimelineObj->Show();
    if (cutSceneEnviroment) cutSceneEnviroment->Show();
}

void KickBombMapPreviewController::MapPreviewStart() {
    // A device that gets here after the Preview phase goes without the cut scene.
    if (cutScene && GlobalGameManager::GameController()->Phase() == MatchPhase::Preview) cutScene->CutSceneStart();
    BaseMapPreviewController::MapPreviewStart();
}

void KickBombCutSceneController::BossLaugh() const {
    if (bombManBoss) bombManBoss->PlayLaughAnimation();
}

void KickBombCutSceneController::PlayerScare() const {
    Log::Info("Player scaring..");
    const auto room = GlobalGameManager::RoomController();
    if (!room) return;
    for (const auto& participant : room->Participants()) {
        // Whoever is already running is left to run.
        if (participant->isPlayerFinish || GlobalGameManager::Instance().hasStartGame) continue;
        participant->playerAnimatorController->PlayTerrifiedAnimation();
    }
}

void KickBombCutSceneController::CutSceneEnd() {
    Log::Info("Cut scene ned in cutSceneController");
    if (cameraWork) cameraWork->Hide();
    if (cutSceneEnviroment) cutSceneEnviroment->Hide();
    cinematicTimelineObj->Hide();
    // The terrified clip loops; the match's first idle or run would end it, but not before the countdown.
    if (const auto room = GlobalGameManager::RoomController()) {
        for (const auto& participant : room->Participants()) {
            // A finished participant keeps whatever clip it is showing.
            if (!participant->isPlayerFinish) participant->playerAnimatorController->PlayIdleAnimation();
        }
    }
}

// Runs late in the frame so that it overrides the turn the label takes from its parent. The look
// direction comes out as (0, -100, 0), straight down, with the world's forward as the label's up,
// so the text lies flat; the 100 affects the length alone. Locked angles then replace the computed
// ones.
void KickBombName::OnLateUpdate() {
    const Vec3 at = Position();
    Self().SetRotation(LookRotation(at - (at + kUp * 100.f), kForward));
    Vec3 angles = EulerAngles(Self().Rotation());
    if (isLockXRotation) angles.x = lockXAngle;
    if (isLockYRotation) angles.y = lockYAngle;
    if (isLockXRotation || isLockYRotation) Self().SetRotation(Euler(angles));
}

}  // namespace game::modes::kick_the_bomb
