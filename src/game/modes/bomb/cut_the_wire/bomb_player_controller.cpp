/*
 * Holds one player's shields, reports and points, and links them to the rules of the match. A
 * press passes through RaiseShield to TryRaiseShield, and BeginTurn lowers the shield and clears
 * the reports for each new turn. A phone that joins late or returns from the background asks the
 * server for the cut wires, and the answers go to its owner alone.
 */
#include "game/modes/bomb/cut_the_wire/bomb_player_controller.h"

#include "game/core/hud/add_score_effect.h"
#include "game/core/players/player_audio_controller.h"
#include "game/modes/bomb/cut_the_wire/bomb_game_server_controller.h"

namespace game::modes::cut_the_wire {

Ref<BombGameServerController> BombPlayerController::Rules() {
    return GlobalGameManager::GetGameController<BombGameServerController>();
}

void BombPlayerController::OnCreate() {
    BasePlayerController::OnCreate();
    // The shield's glow and sound wait for this moment in the animation, so raising a shield sets
    // its state before the effect is seen.
    playerAnimatorController->GetComponent<Animator>()
        ->OnEvent("ActiveShieldEffect")
        .Subscribe(this, &Player::ActiveShieldEffect);
}

void BombPlayerController::OnStartLocalPlayer() {
    BasePlayerController::OnStartLocalPlayer();
    Rules()->scene->bombGameUIController->shieldButton->SetVisual(shieldTurn);
    // One who loads late has missed the first cuts.
    if (!IsServer()) CommandSyncWithServer();
}

void BombPlayerController::ShieldUp() {
    // Outside the thinking time no shield is asked for. The button is redrawn only after a
    // success, when the stock has changed.
    if (!Rules()->IsThinkingTime() || !RaiseShield()) return;
    Log::Error("Client shield up");
    Rules()->scene->bombGameUIController->shieldButton->SetVisual(shieldTurn);
}

bool BombPlayerController::TryRaiseShield() {
    // A second press in the same turn costs nothing, and the stock cannot fall below 0.
    if (isShieldUp || shieldTurn <= 0) return false;
    isShieldUp = true;
    --shieldTurn;
    playerAnimatorController->PlayShieldAnimation();
    return true;
}

void BombPlayerController::ActiveShieldEffect() const {
    shieldEffect->Show();
    playerAudioController->PlayShieldUpSound();
}

void BombPlayerController::ShieldDown() {
    isShieldUp = false;
    shieldEffect->Hide();
    playerAnimatorController->PlayAnimation(AnimationName::ANIM_IDLE);
}

void BombPlayerController::BeginTurn() {
    ShieldDown();
    // A report that came after its wait had run out would otherwise count for this turn.
    hasCountDown = hasFakeWire = hasCutWire = false;
}

void BombPlayerController::Die() const {
    playerAnimatorController->PlayBombDeathAnimation();
    HideNameTxt();
    HideShadowWhenDie();
}

void BombPlayerController::GameSessionEnd() {
    // No turn begins after the last one, so a shield raised in it is still up here, and its owner
    // celebrates.
    if (!isShieldUp) return;
    shieldEffect->Hide();
    playerAnimatorController->PlayVictoryAnimation();
}

void BombPlayerController::UpdateScoreUI(int oldScore, int newScore) {
    AddScoreEffectManager::Instance()->ShowAddScoreEffect(Self(), newScore - oldScore);
}

EventParameters BombPlayerController::InduceDataForEndStatusEvent() const {
    return {{"round", Rules()->Turn()}, {"shield", shieldTurn}};
}

void BombPlayerController::ProcessWhenOnApplicationPause(bool isPaused) {
    BasePlayerController::ProcessWhenOnApplicationPause(isPaused);
    // Only a return matters, and the server has nobody to ask.
    if (isPaused || IsServer()) return;
    CommandSyncWithServer();
    CommandSyncClockWithServer();
}

void BombPlayerController::SendCutWires() const {
    for (int wire = 0; wire < kWireCount; ++wire) {
        // One message for each cut wire, and none if all are whole.
        if (Rules()->scene->cutBombController->listBombWire[wire]->isCut) RpcSyncWithClients(wire);
    }
}

void BombPlayerController::SendClock() const {
    // Outside the thinking time no answer is sent, and the phone's clock is left as it is.
    if (Rules()->IsThinkingTime()) RpcSyncClockWithClients(Rules()->sessionClock->CurrentTime());
}

void BombPlayerController::TakeCutWire(int cutIndex) const {
    Rules()->scene->cutBombController->MarkCut(cutIndex);
}

void BombPlayerController::TakeClock(float currentTime) const {
    // Replaces the count that stood still in the background. With 1.2 seconds left on the server,
    // the phone counts those 1.2 and then reports as usual.
    Rules()->StartSessionClock(currentTime);
}

}  // namespace game::modes::cut_the_wire
