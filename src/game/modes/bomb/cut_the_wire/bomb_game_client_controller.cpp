/*
 * Switches between the stand and the close-up, and plays the explosion. DetonateTheBomb sets
 * hasExploded for good, so a later SwitchSloth(false), such as the one at the end of the session,
 * does not bring the stand back.
 */
#include "game/modes/bomb/cut_the_wire/bomb_game_client_controller.h"

#include "game/core/audio/sound_manager.h"
#include "game/core/match/base_room_controller.h"
#include "game/modes/bomb/cut_the_wire/bomb_player_controller.h"

namespace game::modes::cut_the_wire {

void BombGameClientController::SwitchSloth(bool slothState) const {
    slothStand->SetActive(!slothState && !hasExploded);
    cutBombController->SetActive(slothState);
    bombGameUIController->SwitchSlothUIProcess(slothState);
}

void BombGameClientController::DetonateTheBomb() {
    hasExploded = true;
    slothStand->Hide();
    bombExplosionFX->Show();
    SoundManager::Instance().PlayDiBombExplosions();
    GlobalGameManager::GameController()->ShakeCamera();
    for (const auto& player : GlobalGameManager::RoomController()->Participants<BombPlayerController>()) {
        // A raised shield is not used up here, since the scoring that follows still reads it.
        if (!player->isShieldUp) player->Die();
    }
}

}  // namespace game::modes::cut_the_wire
