/*
 * Announces whether a participant died or finished before the base class handles the exit, counts
 * runners further along z, and turns a touch of the finish line into a crossing on the server and
 * the owner's device.
 */
#include "game/modes/chase/doll_robot/squid_game_room_controller.h"

#include "game/modes/chase/doll_robot/squid_game_player_controller.h"

namespace game::modes::doll_robot {

void SquidGameRoomController::OnPlayerCompleteGame(BasePlayerController& player) {
    if (!RequireServer()) return;
    const bool died = player.Self().Require<SquidGamePlayerController>().IsDie();
    SendNotification(died ? NotificationType::PLAYER_DIE : NotificationType::PLAYER_COMPLETE_GAME, player.playerName);
    BaseRoomController::OnPlayerCompleteGame(player);
}

// The comparison is strict, so runners level on z do not count: with unfinished runners at z 12,
// 10 and 8, the one at 10 gets 1.
int SquidGameRoomController::GetNumPlayerAhead(const BasePlayerController& player) const {
    return static_cast<int>(std::ranges::count_if(Participants(), [&](const auto& other) {
        return !other->isPlayerFinish && other->Position().z > player.Position().z;
    }));
}

void SquidGameFinishTrigger::OnHitPlayer(Object& playerObject) {
    Log::Info("hit finish trigger {}", NetworkServer::Active());
    auto& player = playerObject.Require<SquidGamePlayerController>();
    // The owner does not wait for the server's word, and everybody else does.
    if (player.IsServer() || player.HasAuthority()) player.PlayerCrossTheFinishLine();
}

}  // namespace game::modes::doll_robot
