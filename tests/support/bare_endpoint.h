// The least endpoint that speaks the master server's protocol: packets are handed in, and what it sends is kept.
#pragma once

#include "game/hosting/protocol/vantor_common.h"

namespace support {

class BareEndpoint final : public game::hosting::VantorCommon {
public:
    using VantorCommon::PackRequest;
    using VantorCommon::ReceiveOnClient;
    using VantorCommon::ReceiveOnServer;

    game::hosting::VantorNetworkConnection& Connection(int id) {
        connections[id].Initialize(*this, "localhost", 0, id);
        return connections[id];
    }

    std::vector<platform::net::Bytes> sent;

private:
    void OnUpdate() override { CheckCallbackTimeouts(); }

    bool TransportSend(int /*to*/, platform::net::ByteView packet) override {
        sent.emplace_back(packet.begin(), packet.end());
        return true;
    }

    std::map<int, game::hosting::VantorNetworkConnection> connections;
};

}  // namespace support
