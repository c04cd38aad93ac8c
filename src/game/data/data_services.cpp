/*
 * Starts a device's services according to its role. The online roles set the cloud endpoint, then
 * start the watchdog, and then start either FirebaseSDK or the configuration load alone.
 */
#include "game/data/data_services.h"

#include "game/data/cloud/firebase_sdk.h"
#include "game/data/config/remote_config_sdk.h"
#include "platform/engine/settings.h"

namespace game::data {

void PointAtBackEnd() {
    cloud::Connection& connection = cloud::Connection::Instance();
    if (connection.GetEndpoint() != cloud::Endpoint{}) return;
    connection.SetEndpoint(Settings::Instance().Section<cloud::Endpoint>("cloud"));
}

void StartDataServices(DataRole role) {
    RemoteConfigSDK& configuration = RemoteConfigSDK::Instance();
    if (role == DataRole::OfflineGuest) {
        // No fetch runs for this role, so the flag is set by hand and the record keeps its
        // built-in values.
        configuration.loaded = true;
        return FirebaseSDK::Instance().StartOffline();
    }
    PointAtBackEnd();
    configuration.StartWatchdog();
    role == DataRole::Player ? FirebaseSDK::Instance().Start() : configuration.Init();
}

}  // namespace game::data
