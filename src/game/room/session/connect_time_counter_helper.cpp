/*
 * Puts a deadline on a connection attempt: StartConnect schedules GiveUp, and EndConnect cancels
 * it if the room answers in time. The session id itself is the preferences key, and its mere
 * presence marks the room as failed.
 */
#include "game/room/session/connect_time_counter_helper.h"

#include "game/kit/notification_controller.h"
#include "game/room/session/vaded_network_manager.h"
#include "platform/engine/preferences.h"

namespace game::room {

void ConnectTimeCounterHelper::StartConnect(std::string sessionId, float timeOut, ConnectType type) {
    Invoke(timeOut, [this, sessionId = std::move(sessionId), type] { GiveUp(sessionId, type); });
}

bool ConnectTimeCounterHelper::CouldNotConnectTo(const std::string& sessionId) const {
    return Preferences::Instance().HasKey(sessionId);
}

void ConnectTimeCounterHelper::GiveUp(const std::string& sessionId, ConnectType type) const {
    const auto manager = VadedNetworkManager::Instance();
    // Away from the offline scene the popup and the failure event are left out, but the client is
    // still stopped.
    if (manager->IsSceneActive(manager->offlineScene)) {
        const auto popup = NotificationController::Instance();
        type == ConnectType::CREATE_ROOM ? popup->ShowConnectionError() : popup->ShowCantJoinRoom();
        manager->onConnectFailed();
    }
    manager->StopTryingConnect();
    manager->StopClient();
    if (!CouldNotConnectTo(sessionId)) Preferences::Instance().SetInt(sessionId, 1);
    // Raised last, so that a listener asking CouldNotConnectTo already finds the mark.
    onGaveUp();
}

}  // namespace game::room
