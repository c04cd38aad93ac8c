/*
 * Gets the configuration in one of two ways: through the data services of the server role or, with
 * isUsingLinux, by a download from the URL that belongs to the environment. The download is a
 * routine, so its result may come well after the constructor has returned.
 */
#include "game/hosting/room_server/remote_config_for_server.h"

#include "game/data/config/remote_config_sdk.h"
#include "game/data/data_services.h"
#include "game/hosting/setup/hosting_settings.h"

namespace game::hosting {

RemoteConfigForServer::RemoteConfigForServer() {
    const auto settings = RoomServerSettings::Current();
    Log::Info("Remote config for server start {}", settings.isUsingLinux ? "True" : "False");
    if (!settings.isUsingLinux) {
        StartDataServices(DataRole::Server);
        return;
    }
    Log::Error("linux remote config Enviroment : {}", EnumName(settings.enviroment));
    const bool isTesting = settings.enviroment == Enviroment::TEST;
    PointAtBackEnd();
    StartRoutine(IEDownload(isTesting ? settings.remoteConfigLinuxTestURL : settings.remoteConfigLinuxURL));
}

Routine RemoteConfigForServer::IEDownload(std::string url) {
    RemoteConfigSDK& configuration = RemoteConfigSDK::Instance();
    // When it fails the room runs on the defaults.
    co_await configuration.DownloadRecord(std::move(url));
    // Set after a failure too: AutoShutdownServer waits for this flag before it takes over its
    // timeouts, and would wait for good.
    configuration.loaded = true;
}

}  // namespace game::hosting
