/*
 * Puts together the objects for each role of the program: phone, room server or master. An
 * endpoint and its modules go onto one object, which is kept across scenes, and SetUp of its
 * module manager then starts them, so their settings must be in place before that call. The values
 * come from the settings and the command line, and unusable ones throw. A phone or a local room
 * keeps its link in vantorClient, which SetVantorClient switches on and off.
 */
#include "game/hosting/setup/build_setup.h"

#include "game/core/match/scene_name.h"
#include "game/hosting/fleet/game_lift_server.h"
#include "game/hosting/link/module_manager.h"
#include "game/hosting/modules/chat.h"
#include "game/hosting/modules/match_making.h"
#include "game/hosting/phone/client_game_manager.h"
#include "game/hosting/protocol/vantor_log.h"
#include "game/hosting/room_server/auto_shutdown_server.h"
#include "game/hosting/room_server/game_registration.h"
#include "game/hosting/room_server/remote_config_for_server.h"
#include "game/hosting/room_server/server_idler.h"
#include "game/hosting/setup/hosting_settings.h"
#include "game/hosting/setup/vantor_args.h"
#include "game/hosting/switch/dedicated_server_communication_manager.h"
#include "game/room/session/vaded_network_manager.h"

namespace game::hosting {
namespace {

// An endpoint with its modules, started.
template <class Endpoint>
Endpoint& OpenEndpoint(std::string address, std::uint16_t port, const std::function<void(Object&)>& addModules) {
    Object& object = Instantiate({.wire = [&](Object& root) {
        root.name = TypeName(typeid(Endpoint));
        Endpoint& endpoint = root.Add<Endpoint>();
        endpoint.networkAddress = address;
        endpoint.port = port;
        root.Add<ModuleManager>();
        addModules(root);
    }});
    object.KeepAcrossScenes();
    // Has to come after the wiring, since the modules start here with the address, port and fields
    // they were given.
    object.Require<ModuleManager>().SetUp();
    return object.Require<Endpoint>();
}

void AddRegistry(Object& root, const ServerHostConfig& config) {
    auto& spawner = root.Add<ProcessSpawner>();
    spawner.SpawnerNetworkAddress = config.spawnerNetworkAddress;
    // Without a path in the settings, rooms are started from the folder of this program.
    spawner.ProcessPath = config.serverInstancePath.empty() ? ProgramFolder().string() : config.serverInstancePath;
    spawner.ProcessName = config.processName;
    spawner.MaximumProcesses = config.slots;
    root.Add<MasterSpawner>();
    auto& registry = root.Add<ServerGameManager>();
    registry.processSpawner = spawner;
    registry.firstRoomPort = config.firstRoomPort;
    registry.lastRoomPort = config.lastRoomPort;
}

void AddLoginModules(Object& root, const LoginSettings& settings) {
    auto& login = root.Add<ServerAuthentication>();
    login.EnforceAuthentication = settings.enforceAuthentication;
    login.AllowedAccountName = settings.accountName;
    login.AllowedAccountPassword = settings.accountPassword;
    // Chat and match-making come only with the login, so switching the login off leaves both out.
    root.Add<ChatServer>();
    root.Add<ServerMatchMaking>();
}

ServerHostConfig CheckedMasterSettings() {
    auto config = ServerHostConfig::Current();
    if (config.slots < 1) throw std::invalid_argument("the master needs at least one slot");
    // Even the last port plus the slots must fit into 16 bits. With 65530 and 5 slots the sum is
    // 65535 and passes; with 10 slots it is 65540 and is refused.
    if (config.firstRoomPort > config.lastRoomPort ||
        !std::in_range<std::uint16_t>(config.lastRoomPort + config.slots)) {
        throw std::invalid_argument("\"firstRoomPort\" to \"lastRoomPort\", plus the slots, is no range of ports");
    }
    return config;
}

VantorClient& OpenRoomOfTheMaster() {
    const auto config = ServerHostConfig::Current();
    // The argument wins over the settings, whose port serves only when -MasterPort is not given.
    const auto port = static_cast<std::uint16_t>(VantorArgs::Instance().ExtractValueInt("-MasterPort", config.port));
    return OpenEndpoint<VantorClient>(config.HostOnThisMachine(), port, [&](Object& root) {
        auto& registration = root.Add<GameRegistration>();
        registration.GameScene = SceneName::ROOM_SCENE;
        // GameRegistration opens the room on this address during SetUp, so it is set while the
        // object is wired. Left alone it would stay at loopback.
        registration.listenAddress = config.address;
        root.Add<ServerIdler>().MaxMinutesOfIdle = RoomServerSettings::Current().maxMinutesOfIdle;
    });
}

}  // namespace

BuildSetup::BuildSetup() {
    // Without this the threshold stays at Warning and the information lines are dropped.
    if (HostingSettings::Current().verbose) VantorLog::Instance().threshold = LogLevel::Info;
}

void BuildSetup::SetupClientBuild() {
    const auto config = ServerHostConfig::Current();
    // With no host there is no link to a master, but the back-end is still chosen below.
    if (const std::string host = config.HostForPhones(); !host.empty()) {
        const auto addModules = [](Object& root) { root.Add<ClientGameManager>(); };
        vantorClient = OpenEndpoint<VantorClient>(host, config.port, addModules).Self();
    }
    DedicatedServerCommunicationManager::Instance().SetDedicatedServer(HostingSettings::Current().currServer, false);
}

void BuildSetup::SetupServerBuild() {
    // The limits have to be there before OpenRoomOfTheMaster, which returns with the room already
    // listening.
    NetworkServer::Instance().SetDoor(Settings::Instance().Section<DoorLimits>("door"));
    const bool isLocal = VantorArgs::Instance().IsProvided("-IsLocal");
    const bool isUsingGameLift = VantorArgs::Instance().IsProvided("-UsingGamelift");
    Log::Info("{}", isUsingGameLift ? "Using game lift server" : "Not using gamelift");
    Log::Info("using gamelift server:{}", isUsingGameLift ? "True" : "False");
    auto& backEnds = DedicatedServerCommunicationManager::Instance();
    // Subscribed before the room opens, so that a status raised during the start is not missed.
    VadedNetworkManager::Instance()->onRoomStatus.Subscribe(
        &backEnds, &DedicatedServerCommunicationManager::UpdateRoomAdditionalData);
    backEnds.SetDedicatedServer(isLocal ? DedicatedServerType::VANTOR : DedicatedServerType::GAMELIFT, false);
    Log::Info("{}", isLocal ? "On Local" : "On gamelift fleet");
    if (isLocal) vantorClient = OpenRoomOfTheMaster().Self();
    // The first use of these two constructs them and starts their routines. The first loads the
    // configuration whose timeouts the second waits for.
    RemoteConfigForServer::Instance();
    AutoShutdownServer::Instance();
    // -UsingGamelift makes a difference only beside -IsLocal: without -IsLocal the GameLift server
    // is started either way.
    if (isLocal && !isUsingGameLift) return;
    Log::Info("Enable gamelift server");
    GameLiftServer::InstanceSafe()->Self().KeepAcrossScenes();
}

VantorServer& BuildSetup::AddMasterServer(Object& root) const {
    // Checked before anything is added, so settings that throw leave the root as it was.
    const auto config = CheckedMasterSettings();
    auto& server = root.Add<VantorServer>();
    server.networkAddress = config.address;
    server.port = config.port;
    server.door = Settings::Instance().Section<DoorLimits>("door");
    root.Add<ModuleManager>();
    AddRegistry(root, config);
    if (config.login.enabled) AddLoginModules(root, config.login);
    return server;
}

VantorServer& BuildSetup::SetupMasterServer() const {
    // Called only for what it throws, so that bad settings are found before an object is made.
    // AddMasterServer checks again because it can also be called with a root of the caller's own.
    CheckedMasterSettings();
    // Filled in by the wiring while Instantiate runs. The object owns the server, so the returned
    // reference is good only as long as that object exists.
    VantorServer* server = nullptr;
    Object& object = Instantiate({.wire = [&](Object& root) {
        root.name = "VantorServer";
        server = &AddMasterServer(root);
    }});
    object.KeepAcrossScenes();
    object.Require<ModuleManager>().SetUp();
    return *server;
}

void BuildSetup::SetVantorClient(bool isActive) const {
    // Empty on a master, on a phone without a host and on a room server without -IsLocal, where
    // the call does nothing.
    if (vantorClient) vantorClient->SetActive(isActive);
}

}  // namespace game::hosting
