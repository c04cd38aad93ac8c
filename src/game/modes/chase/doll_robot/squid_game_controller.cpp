/*
 * Turns reports of movement into at most one sentence per runner. Detect brings a report to
 * DetectPlayer, which hands the runner to a free soldier, and the end of the clock sends those
 * still racing down the same path.
 */
#include "game/modes/chase/doll_robot/squid_game_controller.h"

#include "game/core/match/base_room_controller.h"
#include "game/modes/chase/doll_robot/squid_game_player_controller.h"

namespace game::modes::doll_robot {

void SquidGameController::GameSessionStart() {
    Log::Info("Game sesion start");
    CoreAnalytic::LogEvent("squid_start");
    BaseSpectatingGameController::GameSessionStart();
    countDownClockController->OnTimeOut.Subscribe(this, &SquidGameController::KillAll);
}

bool SquidGameController::MayConfess(const NetworkConnection& sender, PlayerId playerId) const {
    const auto player = roomController->FindParticipant(playerId);
    if (!player || IsEndGame()) return false;
    // A bot may be reported only by a local sender, a player only over its owner's connection.
    return player->IsBot() ? sender.IsLocal() : player->Owner() == &sender;
}

void SquidGameController::DetectPlayer(PlayerId playerId) {
    const auto player = roomController->FindParticipant<SquidGamePlayerController>(playerId);
    // A repeated report fails the insert, so no second soldier is sent after the same runner.
    if (!player || player->HasCrossedTheLine() || !listPlayerDetected.insert(playerId).second) return;

    const auto soldier = std::ranges::find_if(soilders, [](const auto& soilder) { return soilder->Available(); });
    // With no soldier free, the runner dies at once, without a shot.
    if (soldier == soilders.end()) return player->Death();
    (*soldier)->Shoot(*player);
}

// The last of these deaths ends the match.
void SquidGameController::KillAll() {
    // Set before the reports, since a death can follow at once and its end event reads this flag.
    isTimeout = true;
    for (const auto& player : roomController->Participants()) {
        if (!player->isPlayerFinish) ReportDetection(player->uniquePlayerId);
    }
}

}  // namespace game::modes::doll_robot
