/*
 * Keeps the counter's text in step with the match by rebuilding it from the room's participants at
 * the session start and after each finish or disconnection.
 */
#include "game/core/hud/players_alive_tracker.h"

#include "game/core/match/base_room_controller.h"

namespace game::core {

void PlayersAliveTracker::RegisterWithGameController(BaseGameController& game) {
    BaseGameControllerObserver::RegisterWithGameController(game);
    game.RegisterPlayerStatusListener(this);
    game.RegisterPlayerConnectionStateListener(this);
}

void PlayersAliveTracker::GameSessionStart() {
    counter->Show();
    _txtPlayerAlive->text = BuildText();
}

void PlayersAliveTracker::OnPlayerFinishGame(PlayerId playerId) {
    // A repeated report is only logged, since the set already holds the id.
    if (!listIdPlayerFinishGame.insert(playerId).second) Log::Info("player finish id {}call multiple time", playerId);
    _txtPlayerAlive->text = BuildText();
}

void PlayersAliveTracker::OnPlayerDisconnected(PlayerId playerId, const std::string&) {
    left.insert(playerId);
    _txtPlayerAlive->text = BuildText();
}

// Leavers drop out of both numbers, finishers only out of the first. Of six participants, with one
// gone and two others finished, it gives "3/5".
std::string PlayersAliveTracker::BuildText() const {
    int numPlayerAlive = 0, totalNumPlayer = 0;
    for (const auto& player : GlobalGameManager::RoomController()->Participants()) {
        if (left.contains(player->uniquePlayerId)) continue;
        ++totalNumPlayer;
        if (!listIdPlayerFinishGame.contains(player->uniquePlayerId)) ++numPlayerAlive;
    }
    return fmt::format("{}/{}", numPlayerAlive, totalNumPlayer);
}

}  // namespace game::core
