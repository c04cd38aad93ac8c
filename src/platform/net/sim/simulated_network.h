// A network in memory that behaves like TCP, with seeded delays and faults, for the devices of one process.
#pragma once

#include <memory>

#include "platform/engine/clock.h"
#include "platform/net/transport/network.h"

namespace platform::net {

// One device's line. What travels between two devices is delayed by both their lines, and stays in order.
struct LineQuality {
    double latency = 0;  // seconds, one way
    double jitter = 0;   // up to this much sooner or later
};

class SimulatedNetwork {
public:
    // What connects one device. Devices on the same host share its ports and reach each other as "localhost".
    struct Line {
        std::string host;
        LineQuality quality;
        // While it is cut nothing passes and neither end is told. What was sent meanwhile arrives once it is mended.
        bool cut = false;
        // Nothing passes before this time of the clock.
        double stalledUntil = 0;
        std::size_t bytesSent = 0;
        std::size_t bytesReceived = 0;
    };

    SimulatedNetwork(std::shared_ptr<const Clock> clock, std::uint64_t seed);

    // Gives the device this network in place of TCP, before its first use of one. The device's streams close with it,
    // as those of a killed process do.
    std::shared_ptr<Line> Plug(Runtime& device, std::string host = std::string(kLoopback), LineQuality quality = {});

    struct Fabric;

private:
    std::shared_ptr<Fabric> fabric;
};

}  // namespace platform::net
