// The phone's module for the master server's registry: it lists rooms, and has one made and joins it.
#pragma once

#include "game/hosting/link/vantor_module.h"
#include "game/hosting/switch/server_communication.h"

namespace game::hosting {

class ClientGameManager final : public VantorModule {
public:
    // Absent on a device that has no link to a master.
    static Ref<ClientGameManager> Instance();

    float REQUEST_TIMEOUT = 1;  // seconds for the master to answer a create

    bool IsConnected() const { return client->isConnected(); }
    // The list also goes to the multiplayer panel.
    Future<RoomList> SendGetGameListMsg();
    // It is ignored while another is unanswered.
    void SendRequestSpawnStart(const RequestSpawnStartMsg& request);
    void SendJoinGameMsg(std::string id) const { client->Send(JoinGameMsg{.UniqueID = std::move(id)}); }

private:
    void Initialize(VantorClient& endpoint, ModuleManager&) override;

    void HandleGameList(const VantorNetworkMessage&, const GameListMsg& list);
    Routine IECreate(RequestSpawnStartMsg request);
    void JoinNewRoom(const RequestSpawnStartMsg& request, const RequestSpawnStartMsg& reply) const;

    Ref<VantorClient> client;
    std::optional<Future<RoomList>> nextList;
    RoutineHandle listTimeout;
    RoutineHandle creating;
};

}  // namespace game::hosting
