/*
 * Moves the camera of a player who is out among those still playing. BaseSpectatingGameController
 * waits a moment, then switches on the SpectatingModeController beside it, which picks someone to
 * follow. A tap, or the followed participant's finishing or leaving, picks the next one, until the
 * session ends.
 */
#include "game/core/match/spectating.h"

#include "game/core/hud/base_ui_controller.h"
#include "game/core/match/base_room_controller.h"
#include "platform/ui/input.h"

namespace game::core {

void SpectatingModeController::RegisterWithGameController(BaseGameController& game) {
    BaseGameControllerObserver::RegisterWithGameController(game);
    game.RegisterPlayerStatusListener(this);
    game.RegisterPlayerConnectionStateListener(this);
}

void SpectatingModeController::StartSpectatingMode() {
    _inSpectatingMode = true;
    _spectatingUITxt->Show();
    GlobalGameManager::GameController()->uiController->OnStartSpectatingMode();
    FindPlayerAndFollow();
}

void SpectatingModeController::EndSpectatingMode() {
    // The exchange hides the label only if the mode was on, so a session that ends without
    // spectating touches nothing.
    if (std::exchange(_inSpectatingMode, false)) _spectatingUITxt->Hide();
}

void SpectatingModeController::FindPlayerAndFollow() {
    const auto room = GlobalGameManager::RoomController();
    // Checked before the search, whose loop stops only at a participant who has not finished.
    if (room->IsAllPlayerDie()) return Log::Info("All player finish roi????");

    const auto players = room->Participants();
    // With three participants, after following the one at 1 the search starts at 2; after the one
    // at 2 it holds 3, which is past the end, and starts again at 0.
    std::size_t index = _followingPlayerIndex < players.size() ? _followingPlayerIndex : 0;
    while (players[index]->isPlayerFinish) index = (index + 1) % players.size();

    _currFollowingPlayerId = players[index]->uniquePlayerId;
    iCamFollow->SetSpectatingCharacter(players[index]->Self(), true);
    _followingPlayerIndex = index + 1;
}

void SpectatingModeController::OnUpdate() {
    if (!_inSpectatingMode) return;
    const Input& input = Input::Instance();
    if (input.FirstTouchIs(TouchPhase::Ended) && !input.Touches().front().overUi) FindPlayerAndFollow();
}

void SpectatingModeController::OnPlayerFinishGame(PlayerId playerId) {
    if (playerId != _currFollowingPlayerId) return;
    // The player may tap on to someone else during the delay, so MoveOnFrom compares the id again
    // before it moves the camera.
    Invoke(DELAY_FOLLOW_NEXT_PLAYER, [this, playerId] { MoveOnFrom(playerId); });
}

void SpectatingModeController::OnPlayerDisconnected(PlayerId playerId, const std::string&) {
    // The room controller may hear of it after this does, and the leaver must not be picked again.
    Invoke(0, [this, playerId] { MoveOnFrom(playerId); });
}

void SpectatingModeController::MoveOnFrom(PlayerId playerId) {
    if (_inSpectatingMode && playerId == _currFollowingPlayerId) FindPlayerAndFollow();
}

void BaseSpectatingGameController::StartSpectatingMode() {
    if (IsClient() && !IsEndGame()) StartRoutine(IEStartSpectatingMode());
}

Routine BaseSpectatingGameController::IEStartSpectatingMode() {
    if (roomController->IsAllPlayerDie()) co_return;
    co_await Seconds(DELAY_START_SPECTATING_MODE);

    const auto spectatingModeController = GetComponent<SpectatingModeController>();
    // The game may have ended during the wait, so this is asked again.
    if (!spectatingModeController || IsEndGame()) co_return;
    spectatingModeController->StartSpectatingMode();
    // Told last, when the camera already has its first target.
    spectatingModeSubscribers.Notify(&ISpectatingMode::SpectatingModeStart);
}

}  // namespace game::core
