// The master server's list of the spawners that connect to it, which passes a spawn request to the least busy.
#pragma once

#include "game/hosting/link/vantor_module.h"

namespace game::hosting {

struct SpawnerContainer {
    std::string uniqueId;
    ConnectionId connectionId = 0;
    int MaxThreads = 0;
    int CurrentThreads = 0;
};

class MasterSpawner final : public VantorModule {
public:
    std::vector<SpawnerContainer> registeredSpawners;

    // Expects no reply.
    void InternalSpawnRequest(const RequestSpawnStartMsg& request) const;

private:
    void Initialize(VantorServer& endpoint, ModuleManager&) override;

    void Register(const VantorNetworkMessage& received, const RegisterSpawnerMsg& spawner);
    void Forget(ConnectionId connection);
    void Forward(const VantorNetworkMessage& received, const RequestSpawnStartMsg& request);
    std::optional<ConnectionId> LeastBusy() const;

    Ref<VantorServer> server;
};

}  // namespace game::hosting
