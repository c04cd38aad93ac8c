/*
 * Ends the match on the server when a finish or a departure settles it, and scores those still
 * unfinished. Both handlers note whether the match was already over before they call the base
 * class, so a later event leaves the scores alone.
 */
#include "game/modes/chase/zombie/zombie_room_controller.h"

#include "game/modes/chase/zombie/zombie_player_controller.h"

namespace game::modes::zombie {

void ZombieRoomController::OnPlayerCompleteGame(BasePlayerController& player) {
    if (!RequireServer()) return;
    const bool wasOver = GlobalGameManager::GameController()->IsEndGame();
    BaseRoomController::OnPlayerCompleteGame(player);
    if (wasOver || !CheckEndGame()) return;
    GlobalGameManager::EndGame();
    ScoreTheSurvivors();
}

// A departure can end the match too, and then the one who stayed must still rank first.
void ZombieRoomController::OnClientDissconnected(PlayerId id) {
    const bool wasOver = GlobalGameManager::GameController()->IsEndGame();
    BaseRoomController::OnClientDissconnected(id);
    if (!wasOver && GlobalGameManager::Instance().hasStartGame && GlobalGameManager::GameController()->IsEndGame())
        ScoreTheSurvivors();
}

void ZombieRoomController::ScoreTheSurvivors() const {
    // With a match that ends at network time 120, the survivor gets 125, later than deaths already
    // recorded.
    const double endTime = NetworkTime::Now() + kSurvivorBonus;
    for (const auto& participant : Participants<ZombiePlayerController>()) {
        if (!participant->isPlayerFinish) participant->SetTimeDie(endTime);
    }
}

}  // namespace game::modes::zombie
