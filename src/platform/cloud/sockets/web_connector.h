// Reaches the back-end and the web over real sockets, from a thread of its own. It is the library romp_cloud_sockets.
#pragma once

#include <memory>

#include "platform/cloud/transport/connector.h"

namespace platform::cloud {

class WebConnector final : public Connector {
public:
    std::unique_ptr<Link> Open(const Endpoint& server) override;
    std::unique_ptr<Transfer> Get(const WebRequest& request) override;

    class IoThread;

private:
    std::shared_ptr<IoThread> Thread();

    std::shared_ptr<IoThread> thread;  // started on first use
};

}  // namespace platform::cloud
