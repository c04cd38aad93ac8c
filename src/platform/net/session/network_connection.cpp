/*
 * Sends one client its packets, counts what it is refused for and closes its connection. A packet
 * goes to the transport or, for a host's own client, straight into that client's inbox. Disconnect
 * sets `closing`, after which sends and refusals do nothing.
 */
#include "platform/net/session/network_connection.h"

#include "platform/engine/time.h"
#include "platform/net/net.h"
#include "platform/net/replication/replication.h"

namespace platform::net {

// The parameter has been moved from by the time `lines` is built, hence `this->address`; the
// member must stay declared ahead of `lines`.
NetworkConnection::NetworkConnection(NetworkServer& server, ConnectionId id, std::string address)
    : connectionId(id),
      address(std::move(address)),
      server(server),
      heardAt(Time::Real()),
      lines(fmt::format("connection {} from {}", id, this->address), kLinesInABurst, kLinesASecond) {}

std::vector<Ref<NetworkIdentity>> NetworkConnection::OwnedObjects() const {
    std::vector<Ref<NetworkIdentity>> objects = Replication::Instance().Spawned();
    std::erase_if(objects, [&](const auto& object) { return object->Owner() != this; });
    return objects;
}

void NetworkConnection::SendPacket(ByteView packet) {
    if (closing) return;
    if (packet.size() > server.transport.limits.maxPacket) {
        Log::Error("A message of {} bytes is too large to send", packet.size());
    } else if (IsLocal()) {
        NetworkClient::Instance().inbox.emplace_back(packet.begin(), packet.end());
    } else {
        server.transport.ServerSend(connectionId, packet);
    }
}

void NetworkConnection::Refuse(std::string_view what) {
    if (closing) return;
    // Count() stands first so that a local connection's refusals are counted too. That connection
    // is logged each time and not dropped for them.
    if (refusals.Count() || IsLocal()) Log::Warning("Refused a message of connection {}: {}", connectionId, what);
    if (!refusals.Exhausted() || IsLocal()) return;
    const LogBudget::Lift lift;
    Log::Warning("Dropping connection {} from {}: it keeps sending what is refused", connectionId, address);
    Disconnect();
}

void NetworkConnection::Overlook(std::string_view what) {
    if (refusals.Overlook() || IsLocal()) Log::Info("Connection {}: {}", connectionId, what);
}

void NetworkConnection::Disconnect() {
    if (std::exchange(closing, true)) return;
    if (IsLocal()) {
        // The host's client finds the flag in its next Receive, after it has read what is still in
        // its inbox.
        NetworkClient::Instance().linkLost = true;
    } else {
        server.transport.ServerDisconnect(connectionId);
    }
}

}  // namespace platform::net
