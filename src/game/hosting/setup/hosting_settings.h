// The sections of the operator's settings that hosting reads. See docs/settings.md.
#pragma once

#include "game/hosting/switch/server_communication.h"
#include "platform/engine/settings.h"

namespace game::hosting {

struct HostingSettings {
    static HostingSettings Current() { return Settings::Instance().Section<HostingSettings>("hosting"); }

    DedicatedServerType currServer = DedicatedServerType::VANTOR;
    bool usingGameLiftServer = false;
    bool verbose = false;
};
BOOST_DESCRIBE_STRUCT(HostingSettings, (), (currServer, usingGameLiftServer, verbose))

// The optional login, chat and matchmaking modules.
struct LoginSettings {
    bool enabled = false;
    bool enforceAuthentication = true;
    std::string accountName;
    std::string accountPassword;
};
BOOST_DESCRIBE_STRUCT(LoginSettings, (), (enabled, enforceAuthentication, accountName, accountPassword))

struct ServerHostConfig {
    static ServerHostConfig Current() { return Settings::Instance().Section<ServerHostConfig>("master"); }

    // Where a phone finds the master and its rooms: `serverIp`, or else the back-end's host. Empty when there is none.
    std::string HostForPhones() const;
    // Where the master's own machine finds it.
    std::string HostOnThisMachine() const;

    std::string serverIp;
    std::uint16_t port = 0;
    std::string address;  // on which the master and its room servers listen
    std::string spawnerNetworkAddress;
    std::string serverInstancePath;
    std::string processName;
    int slots = 0;
    std::uint16_t firstRoomPort = 0;
    std::uint16_t lastRoomPort = 0;
    LoginSettings login;
};
BOOST_DESCRIBE_STRUCT(ServerHostConfig, (),
                      (serverIp, port, address, spawnerNetworkAddress, serverInstancePath, processName, slots,
                       firstRoomPort, lastRoomPort, login))

BOOST_DEFINE_ENUM_CLASS(Enviroment, TEST, PRODUCTION)

struct RoomServerSettings {
    static RoomServerSettings Current() { return Settings::Instance().Section<RoomServerSettings>("roomServer"); }

    bool isUsingLinux = true;
    Enviroment enviroment = Enviroment::PRODUCTION;
    std::string remoteConfigLinuxURL;
    std::string remoteConfigLinuxTestURL;
    int maxMinutesOfIdle = 0;
};
BOOST_DESCRIBE_STRUCT(RoomServerSettings, (),
                      (isUsingLinux, enviroment, remoteConfigLinuxURL, remoteConfigLinuxTestURL, maxMinutesOfIdle))

}  // namespace game::hosting
