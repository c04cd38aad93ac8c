// The master server's registry: it lists the rooms that wait for players, and has new ones started.
#pragma once

#include "game/hosting/master/master_spawner.h"
#include "game/hosting/master/process_spawner.h"

namespace game::hosting {

class ServerGameManager final : public VantorModule {
public:
    // Long enough for a room's maker to take the first seat.
    static constexpr float kRegistrationDelay = 1.5f;

    ServerGameManager() { AddDependency<MasterSpawner>(); }

    Ref<ProcessSpawner> processSpawner;
    // A room's port is its slot's index plus one of these. With 0 the system picks it.
    std::uint16_t firstRoomPort = 7777;
    std::uint16_t lastRoomPort = 7999;

    // In the order in which they registered.
    std::vector<GameContainer> registeredGameServers;

    const GameContainer* GetGameByUniqueID(std::string_view id) const;
    void RequestGameSpawnStart(const RequestSpawnStartMsg& request) const;

private:
    void Initialize(VantorServer& endpoint, ModuleManager& manager) override;

    void HandleRegistration(const VantorNetworkMessage& received, const RegisterGameMsg& registration);
    void FinishRegistration(ConnectionId connection);
    void HandleStatus(const VantorNetworkMessage& received, const GameStatusMsg& status);
    void HandleRoomStart(const VantorNetworkMessage& received, const GameRoomStartMsg& start);
    void RemoveRoomOf(ConnectionId connection);
    GameContainer* RoomOf(ConnectionId connection, std::string_view id);

    void HandleList(const VantorNetworkMessage& received, const GameListMsg&) const;
    void HandleJoin(const VantorNetworkMessage& received, const JoinGameMsg& join) const;

    void HandleCreate(const VantorNetworkMessage& received, RequestSpawnStartMsg request);
    std::optional<std::uint16_t> StartRoom(RequestSpawnStartMsg& request, const std::string& requester);
    bool HasItsShareOfSlots(const std::string& requester) const;
    std::optional<std::uint16_t> FreePort(int slot) const;

    struct Pending {
        GameContainer room;
        RoutineHandle delay;
    };

    Ref<VantorServer> server;
    Ref<MasterSpawner> masterSpawner;
    std::map<ConnectionId, Pending> pending;
};

}  // namespace game::hosting
