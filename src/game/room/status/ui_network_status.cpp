/*
 * Rates the connection's round trip on each update and lights the one of three child objects that
 * matches. The boundaries come from the remote config at the start.
 */
#include "game/room/status/ui_network_status.h"

#include "game/data/config/remote_config_sdk.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/net/net.h"

namespace game::room {

CurrentPingStatus NetworkStatusDisplayConfig::StatusOf(double ping) const {
    // With the default boundaries 149 is GOOD, 150 and 298 are NORMAL, and 299 is already BAD.
    if (ping < goodNetworkBoundary) return CurrentPingStatus::GOOD;
    return ping < normalNetworkBoundary ? CurrentPingStatus::NORMAL : CurrentPingStatus::BAD;
}

void UINetworkStatus::OnStart() {
    networkStatusDisplayConfig =
        RemoteConfigSDK::Parse<NetworkStatusDisplayConfig>(&RemoteConfigData::networkStatusConfig);
    SetActive(NetworkClient::Active() && CurrentRoomDataHolder::Instance().isBotRoom);
}

void UINetworkStatus::OnUpdate() {
    // The boundaries are in milliseconds, so 0.2 becomes 200.
    SetSprite(NetworkTime::RoundTrip() * 1000);
}

void UINetworkStatus::SetSprite(double ping) {
    const CurrentPingStatus status = networkStatusDisplayConfig.StatusOf(ping);
    // Stores the new status and compares the old one, so the children are touched on a change. The
    // initial NONE lets the first call through.
    if (std::exchange(currentPingStatus, status) == status) return;
    Self().Find("Good").SetActive(status == CurrentPingStatus::GOOD);
    Self().Find("Normal").SetActive(status == CurrentPingStatus::NORMAL);
    Self().Find("Bad").SetActive(status == CurrentPingStatus::BAD);
}

}  // namespace game::room
