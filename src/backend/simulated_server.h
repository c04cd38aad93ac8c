// The back-end as a service of one device, for the other devices' SimulatedConnectors.
#pragma once

#include <map>
#include <set>

#include "backend/backend.h"
#include "platform/cloud/protocol/endpoint.h"
#include "platform/net/transport/transport.h"

namespace backend {

class SimulatedServer final : public Referable {
public:
    explicit SimulatedServer(BackendOptions options, std::uint16_t port = kDefaultPort);

    Backend backend;

private:
    struct Download {
        Page page;
        std::size_t sent = 0;
    };

    void OnPacket(net::ConnectionId connection, net::ByteView packet);
    void OnDisconnected(net::ConnectionId connection);
    void SendAnswers();
    void SendDownloads();

    // The limit is the same both ways, and the hub has its own for requests.
    net::Transport transport{{.maxPacket = kMaxAnswerSize, .maxQueue = kMaxBacklog}};
    std::set<net::ConnectionId> live;
    std::map<net::ConnectionId, Download> downloads;
};

}  // namespace backend
