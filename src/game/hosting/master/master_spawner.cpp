#include "game/hosting/master/master_spawner.h"

#include "game/hosting/protocol/vantor_log.h"

namespace game::hosting {
namespace {

void PassBack(const VantorNetworkMessage& request, const RequestSpawnStartMsg& answer) {
    if (answer.Status == CallbackStatus::Success) {
        VantorLog::Info("[Spawn Callback] Game Created on Child Spawner: {}", answer.UniqueID);
        if (request.callbackId != 0) request.Reply(answer);
    } else if (answer.Status == CallbackStatus::Timeout) {
        VantorLog::Info("[Spawn Callback] Createion Timed Out: {}", answer.UniqueID);
    } else if (answer.Status == CallbackStatus::Error) {
        VantorLog::Info("[Spawn Callback] Error in SpawnRequest.");
    }
}

}  // namespace

void MasterSpawner::Initialize(VantorServer& endpoint, ModuleManager&) {
    server = endpoint;
    endpoint.RegisterHandler<RegisterSpawnerMsg>(this, &MasterSpawner::Register);
    endpoint.RegisterHandler<RequestSpawnStartMsg>(this, &MasterSpawner::Forward);
    endpoint.RegisterHandler<SpawnerStatusMsg>(this, [this](const VantorNetworkMessage& received, const auto& status) {
        for (SpawnerContainer& spawner : registeredSpawners) {
            if (spawner.connectionId == received.connectionId) spawner.CurrentThreads = status.CurrentThreads;
        }
    });
    endpoint.transport.onServerDisconnected.Subscribe(this, &MasterSpawner::Forget);
}

void MasterSpawner::Register(const VantorNetworkMessage& received, const RegisterSpawnerMsg& spawner) {
    Forget(received.connectionId);
    registeredSpawners.push_back({spawner.UniqueID, received.connectionId, spawner.MaxThreads});
    VantorLog::Info("[MasterSpawner] - New Process Spawner Regsitered");
}

void MasterSpawner::Forget(ConnectionId connection) {
    std::erase_if(registeredSpawners, [&](const auto& spawner) { return spawner.connectionId == connection; });
}

void MasterSpawner::Forward(const VantorNetworkMessage& received, const RequestSpawnStartMsg& request) {
    if (registeredSpawners.empty())
        return Log::Warning("[MasterSpawner] - No Spawner Regsitered To Handle Spawn Request");
    const auto onReply = [received](const std::optional<VantorNetworkMessage>& reply) {
        const auto answer = reply ? reply->ReadMessage<RequestSpawnStartMsg>() : std::nullopt;
        if (answer) PassBack(received, *answer);
    };
    if (const auto spawner = LeastBusy()) server->SendToClient(*spawner, request, {this, onReply});
}

void MasterSpawner::InternalSpawnRequest(const RequestSpawnStartMsg& request) const {
    if (registeredSpawners.empty()) {
        return Log::Warning("[MasterSpawner] - No Spawner Regsitered To Handle Internal Spawn Request");
    }
    if (const auto spawner = LeastBusy()) server->SendToClient(*spawner, request);
}

std::optional<ConnectionId> MasterSpawner::LeastBusy() const {
    const SpawnerContainer* best = nullptr;
    for (const SpawnerContainer& spawner : registeredSpawners) {
        if (spawner.CurrentThreads >= spawner.MaxThreads) continue;
        if (!best || spawner.CurrentThreads < best->CurrentThreads) best = &spawner;
    }
    if (best) return best->connectionId;
    Log::Error("[MasterSpawner] - No Spawners with slots free available to service SpawnRequest.");
    return std::nullopt;
}

}  // namespace game::hosting
