/*
 * Listens to the seat list and restarts a countdown whenever the list changes, so the series
 * begins only after the seats have stayed still while a bot sits first.
 */
#include "game/room/bots/bot_hosting.h"

#include "game/room/lobby/room_panel_controller.h"
#include "game/room/session/vaded_network_function.h"
#include "game/room/session/vaded_network_manager.h"

namespace game::room {

void BotHosting::OnStart() {
    RoomPanelController::Instance()->listRoomSlotData.OnDataChange.Subscribe(this, &BotHosting::RestartWait);
}

void BotHosting::RestartWait() {
    CancelInvokes();
    const auto& slots = RoomPanelController::Instance()->listRoomSlotData.listData;
    const bool botIsHost = !slots.empty() && slots.front().isBot;
    if (!botIsHost) return;

    const bool isFull = VadedNetworkManager::Instance()->IsRoomFull();
    // A full room has nobody left to wait for: 10 seconds instead of 20.
    Invoke(isFull ? TIME_START_WHEN_BOT_IS_HOST_AND_ROOM_IS_FULL : TIME_START_WHEN_BOT_IS_HOST,
           [] { VadedNetworkFunction::Instance()->BotHostStartgame(); });
}

}  // namespace game::room
