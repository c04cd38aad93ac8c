// One client, as the server sees it.
#pragma once

#include "platform/net/codec/message.h"
#include "platform/net/replication/network_identity.h"
#include "platform/net/transport/refusals.h"
#include "platform/net/transport/transport.h"

namespace platform::net {

class NetworkServer;

class NetworkConnection final : public Referable {
public:
    static constexpr ConnectionId kLocalId = 0;

    // What one peer's messages may make the server write: a burst of lines, then so many a second.
    static constexpr double kLinesInABurst = 20;
    static constexpr double kLinesASecond = 2;

    NetworkConnection(NetworkServer& server, ConnectionId id, std::string address);

    const ConnectionId connectionId;
    const std::string address;

    // A host's own client.
    bool IsLocal() const { return connectionId == kLocalId; }
    // It has loaded the server's scene, and so gets spawns, remote calls and fields.
    bool IsReady() const { return ready; }
    const Ref<NetworkIdentity>& Player() const { return player; }
    // Its player among them.
    std::vector<Ref<NetworkIdentity>> OwnedObjects() const;

    template <NamedMessage T>
    void Send(const T& message) {
        SendPacket(Pack(message));
    }
    void SendPacket(ByteView packet);

    // Nothing more of it is heard. The disconnect hook follows on the next frame.
    void Disconnect();
    // For a message that it may not send: a line in the log while it does so seldom, and the door when it keeps on.
    void Refuse(std::string_view what);
    // For what it may send by no fault of its own, such as a call on an object that has just gone.
    void Overlook(std::string_view what);

private:
    friend class NetworkServer;

    NetworkServer& server;
    Ref<NetworkIdentity> player;
    double heardAt;
    double recentBytes = 0;
    Refusals refusals;
    LogBudget lines;
    // When a Hello waits for its verdict: the credential, and when it is judged.
    std::optional<std::string> pendingCredential;
    double judgedAt = 0;
    std::optional<std::uint32_t> reportedVisit;  // of its last Ready
    double admittedAt = 0;
    bool admitted = false;
    bool seated = false;
    bool ready = false;
    bool closing = false;
};

}  // namespace platform::net
