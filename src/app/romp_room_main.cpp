/*
 * Runs one room's server. RunGameServer parses the options and calls `start` on the new runtime,
 * which provides the connector, starts the room services and only then sets up the build.
 */
#include "app/catalogue.h"
#include "app/server/game_server.h"
#include "game/hosting/setup/build_setup.h"
#include "game/room/room_services.h"
#include "game/room/session/vaded_network_manager.h"
#include "platform/cloud/sockets/web_connector.h"

int main(int argc, char** argv) {
    using namespace game;
    const auto start = [] {
        Runtime::Current().Provide<cloud::Connector, cloud::WebConnector>();
        StartRoomServices(app::MiniGames());
        BuildSetup::Instance().SetupServerBuild();
        const auto manager = VadedNetworkManager::Instance();
        // Empty while no server is active, and then no listening line is printed.
        return NetworkServer::Active() ? fmt::format("{}:{}", manager->listenAddress, manager->port) : "";
    };
    return app::RunGameServer({.name = "romp-room",
                               .description = "The server of one of Romp's rooms. romp-master or romp-cloud starts it.",
                               .catalogue = [] { return app::MakeCatalogue(); },
                               .start = start},
                              argc, argv);
}
