/*
 * Answers whether an online series or a room may start. The Require functions for network and
 * servers show their own notice before returning false, so a caller need only stop; IsOnline
 * merely answers, which suits the home panel's polling.
 */
#include "game/frontend/home/online_gate.h"

#include "game/data/cloud/firebase_sdk.h"
#include "game/data/cloud/version_control.h"
#include "game/data/config/config_records.h"
#include "game/hosting/switch/dedicated_server_communication_manager.h"
#include "game/kit/notification_controller.h"
#include "game/meta/stamina/stamina_config_data_holder.h"
#include "platform/engine/application.h"

namespace game::frontend {

// Maintenance and a version below the supported minimum share one notice.
bool RequireOpenServers() {
    const RemoteConfigData& config = RemoteConfigSDK::Data();
    const bool isTooOld =
        VersionControl::IsRequireForceUpdate(Application::Instance().version, config.min_version_support);
    if (!config.is_maintaing && !isTooOld) return true;
    NotificationController::Instance()->ShowMaintaingNotification();
    return false;
}

bool RequireNetwork() {
    if (FirebaseSDK::Instance().CheckNetworkConnection()) return true;
    NotificationController::Instance()->ShowNetworkNotification();
    return false;
}

bool RequireOnlineStamina() {
    const int cost = StaminaConfigData::Current().multiplayerGameStaminaCost;
    return StaminaConfigDataHolder::Instance().CheckStamina(cost, true);
}

bool IsOnline() {
    return DedicatedServerCommunicationManager::Instance().CanConnectToServer();
}

bool RequireRoomServers() {
    if (IsOnline()) return true;
    NotificationController::Instance()->ShowNotice("You are offline: a room for friends needs the servers.");
    return false;
}

// Being unable to connect splits in two: with servers known, the player hears of maintenance; with
// none, RequireRoomServers gives the offline notice.
bool RequireServersForARoom() {
    if (IsOnline() || !DedicatedServerCommunicationManager::Instance().HasServers()) return RequireRoomServers();
    NotificationController::Instance()->ShowServerMaintaining();
    return false;
}

// Stops at the first failure, so later checks add no notices: without a network, neither servers
// nor stamina are looked at.
bool PassOnlineGate() {
    return RequireNetwork() && RequireOpenServers() && RequireOnlineStamina();
}

}  // namespace game::frontend
