// What the game asks of the device it is installed on.
#pragma once

#include <string>

#include "platform/engine/describe.h"

namespace platform::engine {

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
BOOST_DESCRIBE_ENUM(Reachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork)

class Application {
public:
    static Application& Instance();

    // Made up on first use and kept in the preferences.
    std::string DeviceId() const;

    bool IsNetworkReachable() const { return reachability != Reachability::NotReachable; }

    std::string identifier = "org.romp.game";
    std::string version = "1.0.0";
    // A computer can always reach the servers that run on itself, so only a phone or a test changes this.
    Reachability reachability = Reachability::ReachableViaLocalAreaNetwork;
};

}  // namespace platform::engine
