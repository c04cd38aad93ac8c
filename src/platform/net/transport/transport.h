// Whole packets, reliable and in order, over the current device's network. A device can hold any number of transports.
#pragma once

#include <map>

#include "platform/net/transport/network.h"
#include "platform/net/transport/refusals.h"

namespace platform::net {

// A server numbers its connections from 1 and never uses a number twice.
using ConnectionId = int;

struct TransportLimits {
    std::size_t maxPacket = 64 * 1024;
    // A peer that leaves this many bytes unread is dropped.
    std::size_t maxQueue = 2 * 1024 * 1024;
    int maxConnections = 1000;
    // Real seconds for a connect to succeed, and for an accepted peer to send its first packet.
    double connectTimeout = 10;
    double firstPacketTimeout = 10;
};

// It has a server side and a client side, which are independent. Events are raised only in the frame's receive phase,
// never from inside a call; their bytes last as long as the event. Sent packets go out together at the frame's end.
class Transport final : public Referable {
public:
    explicit Transport(TransportLimits limits = {});
    ~Transport() override;

    // A change reaches the links that come after it.
    TransportLimits limits;

    // Port 0 picks a free one. Throws a NetworkError when the port is taken.
    void Listen(std::uint16_t port, std::string_view address = kLoopback);
    // Closes every connection, without events.
    void StopListening();
    bool IsListening() const { return listener != nullptr; }
    std::uint16_t ListeningPort() const { return listener ? listener->Port() : 0; }
    // False when the connection is unknown or closing, or the packet is empty or too large.
    bool ServerSend(ConnectionId id, ByteView packet);
    // What was sent before still goes out, and onServerDisconnected follows.
    void ServerDisconnect(ConnectionId id);
    // Empty for an unknown connection.
    std::string AddressOf(ConnectionId id) const;
    // Whether a line about a peer of this address may go in the log: a burst of them does, and then few.
    bool MayLogAbout(const std::string& address);

    Event<ConnectionId> onServerConnected;
    Event<ConnectionId, ByteView> onServerData;
    Event<ConnectionId> onServerDisconnected;

    // Replaces the link that there was. A connect that fails ends in onClientDisconnected.
    void Connect(const std::string& host, std::uint16_t port);
    // What was sent before still goes out. No event follows.
    void Disconnect();
    bool IsConnected() const { return client && clientConnected; }
    bool ClientSend(ByteView packet);

    Event<> onClientConnected;
    Event<ByteView> onClientData;
    Event<> onClientDisconnected;

    // Why a link of either side is about to be closed, when its peer did not simply leave.
    Event<const std::string&> onError;

private:
    class Link;

    Network& Attach();
    void AcceptWaiting();
    void ReceiveAsServer();
    void ReceiveAsClient();
    void Flush();

    Ref<Network> network;
    std::unique_ptr<Listener> listener;
    std::map<ConnectionId, std::shared_ptr<Link>> peers;
    ConnectionId lastId = 0;
    std::map<std::string, Refusals> linesAbout;
    std::shared_ptr<Link> client;
    bool clientConnected = false;
};

}  // namespace platform::net
