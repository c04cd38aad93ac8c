// Starts room servers as processes of this machine, in a fixed number of slots. They outlive it.
#pragma once

#include "game/hosting/link/vantor_module.h"
#include "platform/engine/launcher.h"

namespace game::hosting {

struct RunningProcessContainer {
    std::unique_ptr<Process> process;  // none in a free slot
    std::string uniqueID;
    std::uint16_t port = 0;
    std::string requester;  // the address that asked for it
};

// A module of the master server, or of a spawner that connects to it as a client.
class ProcessSpawner final : public VantorModule {
public:
    std::string SpawnerNetworkAddress = "localhost";
    std::filesystem::path ProcessPath;
    std::string ProcessName;
    int MaximumProcesses = 5;
    int HealthCheckPollRate = 5;

    // The index of the first free slot, from which the room's port is derived.
    std::optional<int> GetPort();
    // False when no slot is free or the program does not start. A request that has no id is given one.
    bool InternalStartNewProcess(RequestSpawnStartMsg& request, std::uint16_t port, std::string requester = {});

    int GetRunningProcessCount() const;
    const std::vector<RunningProcessContainer>& Slots() const { return spawnerProcesses; }
    // Frees the slot of every process that has ended.
    void RemoveExited();

private:
    void OnCreate() override;
    void Initialize(VantorServer& endpoint, ModuleManager&) override;
    void Initialize(VantorClient& endpoint, ModuleManager&) override;

    std::vector<std::string> ArgumentsFor(const RequestSpawnStartMsg& request, std::uint16_t port) const;
    void Kill(const std::string& uniqueID);
    void RegisterToMaster() const;
    void SendStatus() const;

    Ref<VantorServer> server;
    Ref<VantorClient> client;
    std::vector<RunningProcessContainer> spawnerProcesses;
};

}  // namespace game::hosting
