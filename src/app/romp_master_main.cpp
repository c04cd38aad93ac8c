/*
 * Starts the master server by handing RunGameServer a description and a start function, which sets
 * the master up and returns its address and port for the line that announces it.
 */
#include "app/server/game_server.h"
#include "game/hosting/link/vantor_server.h"
#include "game/hosting/setup/build_setup.h"

int main(int argc, char** argv) {
    const auto start = [] {
        const game::VantorServer& server = game::BuildSetup::Instance().SetupMasterServer();
        return fmt::format("{}:{}", server.networkAddress, server.port);
    };
    return app::RunGameServer(
        {.name = "romp-master",
         .description = "Romp's master server: it lists the rooms, and starts a romp-room for each.",
         .master = true,
         .start = start},
        argc, argv);
}
