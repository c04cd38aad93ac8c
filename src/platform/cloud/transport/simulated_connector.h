// Reaches a back-end that runs in this process (backend/simulated_server.h), over the device's simulated network.
//
// A connection's first packet is its target. The live target then carries frames; any other is answered by a packet
// "STATUS SIZE" and the body in pieces.
#pragma once

#include "platform/cloud/transport/connector.h"

namespace platform::cloud {

class SimulatedConnector final : public Connector {
public:
    std::unique_ptr<Link> Open(const Endpoint& server) override;
    std::unique_ptr<Transfer> Get(const WebRequest& request) override;
};

}  // namespace platform::cloud
