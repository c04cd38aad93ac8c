/*
 * Makes one check, a set time after the module starts, and ends the process if nobody is connected
 * at that moment.
 */
#include "game/hosting/room_server/server_idler.h"

#include "game/room/session/vaded_network_manager.h"

namespace game::hosting {

void ServerIdler::Initialize(VantorClient&, ModuleManager&) {
    // Invoke takes seconds, so 10 minutes become 600. The check is not repeated: a room that
    // empties later is not caught here.
    if (MaxMinutesOfIdle > 0) Invoke(MaxMinutesOfIdle * 60.0, [this] { UpdateIdleState(); });
}

void ServerIdler::UpdateIdleState() const {
    // Connections count, not characters: between two games nobody has one.
    if (NetworkServer::Instance().ConnectionCount() > 0) return;
    Log::Warning("[ServerIdler] - No players connected within the allowed time. Shutting down server");
    VadedNetworkManager::Instance()->StopServer();
    Runtime::Current().RequestQuit();
}

}  // namespace game::hosting
