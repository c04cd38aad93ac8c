#include "game/hosting/master/process_spawner.h"

#include "game/foundation/guid.h"
#include "game/foundation/unicode.h"
#include "game/hosting/protocol/vantor_log.h"
#include "game/hosting/setup/vantor_args.h"

namespace game::hosting {
namespace {

bool IsFree(const RunningProcessContainer& slot) {
    return !slot.process;
}

}  // namespace

void ProcessSpawner::OnCreate() {
    spawnerProcesses.resize(MaximumProcesses);
    InvokeRepeating(HealthCheckPollRate, HealthCheckPollRate, [this] {
        RemoveExited();
        SendStatus();
    });
}

void ProcessSpawner::Initialize(VantorServer& endpoint, ModuleManager&) {
    server = endpoint;
    endpoint.RegisterHandler<KillSpawnMsg>(this, [this](const VantorNetworkMessage& received, const auto& order) {
        if (server->IsFromThisMachine(received.connectionId)) return Kill(order.UniqueID);
        if (received.conn) received.conn->Refuse("it may not end a room");
    });
}

void ProcessSpawner::Initialize(VantorClient& endpoint, ModuleManager&) {
    client = endpoint;
    endpoint.RegisterHandler<KillSpawnMsg>(this, [this](const auto&, const auto& order) { Kill(order.UniqueID); });
    // The master forgets a spawner along with its connection.
    endpoint.transport.onClientConnected.Subscribe(this, &ProcessSpawner::RegisterToMaster);
}

void ProcessSpawner::RegisterToMaster() const {
    Log::Warning("[ProcessSpawner] - Registering to Master");
    client->Send(RegisterSpawnerMsg{.MaxThreads = MaximumProcesses});
}

void ProcessSpawner::SendStatus() const {
    if (client && client->isConnected()) client->Send(SpawnerStatusMsg{.CurrentThreads = GetRunningProcessCount()});
}

int ProcessSpawner::GetRunningProcessCount() const {
    return static_cast<int>(std::ranges::count_if(spawnerProcesses, std::not_fn(IsFree)));
}

void ProcessSpawner::RemoveExited() {
    for (RunningProcessContainer& slot : spawnerProcesses) {
        if (IsFree(slot) || !slot.process->HasExited()) continue;
        VantorLog::Info("Removing process that has exited");
        slot = {};
    }
}

std::optional<int> ProcessSpawner::GetPort() {
    const auto free = std::ranges::find_if(spawnerProcesses, IsFree);
    if (free != spawnerProcesses.end()) return static_cast<int>(free - spawnerProcesses.begin());
    Log::Error("[ProcessSpawner] - Maximum Process Count Reached");
    return std::nullopt;
}

bool ProcessSpawner::InternalStartNewProcess(RequestSpawnStartMsg& request, std::uint16_t port, std::string requester) {
    const std::optional<int> slot = GetPort();
    if (!slot) return false;
    if (request.UniqueID.empty()) {
        request.UniqueID = NewGuid();
        Log::Warning("[ProcessSpawner] - UniqueID was not provided for spawn. Generating: {}", request.UniqueID);
    }

    const std::filesystem::path executable = ProcessPath / ProcessName;
    const VantorArgs arguments(ArgumentsFor(request, port));
    const std::string shown = fmt::format("{}", fmt::join(arguments.ForLog(), " "));
    Log::Info("Path: {}", executable.string());
    Log::Error("[----------------] {}", request.RoomName);
    Log::Info("Spawn new room: {}", shown);
    try {
        spawnerProcesses[*slot] = {Launcher::Instance().Start(executable, arguments.Open(), arguments.Secrets()),
                                   request.UniqueID, port, std::move(requester)};
    } catch (const std::exception& error) {
        Log::Error("[ProcessSpawner] - Process Creation Failed. {}", error.what());
        return false;
    }
    VantorLog::Info("[ProcessSpawner]: spawning: {}; args={}", executable.string(), shown);
    SendStatus();
    return true;
}

std::vector<std::string> ProcessSpawner::ArgumentsFor(const RequestSpawnStartMsg& request, std::uint16_t port) const {
    std::vector<std::string> arguments = Runtime::Current().Options().arguments;
    const auto add = [&](const char* flag, const auto& value) {
        arguments.insert(arguments.end(), {flag, fmt::to_string(value)});
    };
    add("-NetworkAddress", SpawnerNetworkAddress);
    add("-NetworkPort", port);
    add("-SceneName", request.SceneName);
    add("-HostName", request.HostName);
    add("-UniqueID", request.UniqueID);
    add("-NumBot", request.NumBot);
    add("-IsLocal", true);
    Log::Info("{}", request.UsingGamelift ? "Using gamelift" : "Not using gamelift");
    if (request.UsingGamelift) add("-UsingGamelift", true);
    add("-MaxPlayers", request.MaxPlayers);
    add("-GameString", request.GameString);
    if (!Trim(request.RoomName).empty()) add("-RoomName", request.RoomName);
    if (!Trim(request.RoomCode).empty()) add("-RoomCode", request.RoomCode);
    // A password of blanks locks a room like any other.
    if (!request.Password.empty()) add("-Password", request.Password);
    if (!Trim(request.HostCostumeJson).empty()) add("-HostCostumeJson", request.HostCostumeJson);
    // The options do not tell it when the system picked it.
    if (server) add("-MasterPort", server->port);
    arguments.insert(arguments.end(), {"-batchmode", "-nographics"});
    return arguments;
}

void ProcessSpawner::Kill(const std::string& uniqueID) {
    const auto slot = std::ranges::find(spawnerProcesses, uniqueID, &RunningProcessContainer::uniqueID);
    if (slot == spawnerProcesses.end() || IsFree(*slot)) return;
    slot->process->Kill();
    *slot = {};
}

}  // namespace game::hosting
