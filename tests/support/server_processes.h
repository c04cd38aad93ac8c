// The real servers that phones need to play together on one room back-end.
#pragma once

#include "game/hosting/switch/server_communication.h"
#include "support/cloud_process.h"

namespace support {

// They listen on loopback, on ports that the system picks. Their room servers are killed with them.
class ServerProcesses {
public:
    ServerProcesses(game::DedicatedServerType backEnd, int slots);
    ~ServerProcesses();

    // For RoomGoers.
    Json PhoneSettings() const;
    // The ids of the processes that hold a slot for a room.
    std::vector<int> Rooms();
    // What the rooms, and whatever starts them, have logged.
    std::string Log() const;
    // The rooms' standard output is its own.
    ChildProcess& Master() { return master.value(); }
    CloudProcess& Cloud() { return cloud; }

private:
    ChildProcess& Starter() { return master ? *master : cloud.Process(); }

    game::DedicatedServerType backEnd;
    TempFolder folder;
    CloudProcess cloud;
    std::optional<ChildProcess> master;
    std::uint16_t masterPort = 0;
};

}  // namespace support
