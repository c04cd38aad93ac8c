// What romp-master and romp-room share. The master passes its command line on, so they take the same options, though
// each describes them as it uses them.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/runtime.h"

namespace app {

struct GameServer {
    std::string name;
    std::string description;
    // A server whose start made a network manager runs at that manager's tick rate instead.
    int frameRate = 30;
    // The master keeps a data folder, in which room servers would collide, and its options rule its rooms.
    bool master = false;
    std::function<std::shared_ptr<const platform::Catalogue>()> catalogue;
    // Runs on the new device, which has its settings, and says where it listens, if it does yet. An
    // invalid_argument is bad usage.
    std::function<std::string()> start;
};

// Runs it until it quits or gets SIGINT or SIGTERM.
int RunGameServer(const GameServer& server, int argc, char** argv);

}  // namespace app
