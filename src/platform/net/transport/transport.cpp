/*
 * Turns byte streams into packets and back. In the receive phase waiting streams are accepted, and
 * links fill their inboxes and hand on whole packets; sends only gather in an outbox, which is
 * written at the frame's end or when the link is destroyed. A link that is to go is marked
 * closing, and a receive pass then drops it and raises the event. Handlers may close links or
 * destroy the transport, so the passes hold a shared link and a Ref to check afterwards.
 */
#include "platform/net/transport/transport.h"

#include "platform/engine/time.h"

namespace platform::net {
namespace {

// A packet follows its length, which takes seven bits a byte, the lowest first.
constexpr std::size_t kLongestPrefix = 4;
constexpr std::uint8_t kMoreBit = 0x80;

}  // namespace

// One stream, cut into packets.
class Transport::Link {
public:
    Link(std::unique_ptr<Stream> stream, const TransportLimits& limits, double patience)
        : stream(std::move(stream)), deadline(Time::Real() + patience), limits(limits) {}
    // The last chance for what was queued before a close; what the stream does not take now is
    // lost.
    ~Link() { Flush(); }

    bool Queue(ByteView packet) {
        if (closing || packet.empty() || packet.size() > limits.maxPacket) return false;
        if (outbox.size() + packet.size() > limits.maxQueue) {
            Fail("the peer does not read what it is sent");
            return false;
        }
        std::size_t length = packet.size();
        // A length of 300 goes as 0xAC 0x02: its low seven bits, 44, with the more bit set, and
        // then 2. The cast drops the higher bits.
        for (; length >= kMoreBit; length >>= 7) outbox.push_back(static_cast<std::uint8_t>(length | kMoreBit));
        outbox.push_back(static_cast<std::uint8_t>(length));
        outbox.insert(outbox.end(), packet.begin(), packet.end());
        return true;
    }

    void Flush() {
        if (!outbox.empty()) outbox.erase(outbox.begin(), outbox.begin() + std::ptrdiff_t(stream->Write(outbox)));
    }

    // Calls deliver(packet) for each whole packet, until the link is closing.
    template <class Deliver>
    void Receive(Deliver deliver) {
        Fill();
        ByteView rest = inbox;
        while (!closing) {
            const ByteView packet = CutPacket(rest);
            if (packet.empty()) break;
            deadline.reset();
            deliver(packet);
        }
        // Keeps the incomplete packet at the end: when 6 of 10 bytes were cut off, the last 4.
        // This has to wait until here, since the delivered packets are views into inbox.
        inbox.erase(inbox.begin(), inbox.end() - std::ssize(rest));
        // Marked without Fail, so that a peer that simply left causes no onError. Whole packets
        // that came before the end have been delivered above.
        if (stream->GetState() == Stream::State::Closed) closing = true;
        if (deadline && Time::Real() > *deadline) Fail("timed out");
    }

    void Fail(std::string why) {
        if (!std::exchange(closing, true)) error = std::move(why);
    }

    const std::unique_ptr<Stream> stream;
    std::optional<double> deadline;
    bool closing = false;
    std::string error;

private:
    // It holds no more than the largest packet, which also bounds what one peer can make a frame do.
    void Fill() {
        std::array<std::uint8_t, 16 * 1024> chunk;
        // Leaves room for the largest packet with its prefix, so that an allowed packet can be
        // completed.
        const std::size_t capacity = limits.maxPacket + kLongestPrefix;
        while (!closing && inbox.size() < capacity) {
            const std::size_t count = stream->Read({chunk.data(), std::min(chunk.size(), capacity - inbox.size())});
            if (count == 0) break;
            inbox.insert(inbox.end(), chunk.data(), chunk.data() + count);
        }
    }

    // Empty while the next packet is incomplete.
    ByteView CutPacket(ByteView& rest) {
        std::size_t length = 0;
        std::size_t prefix = 0;
        bool more = true;
        for (; more && prefix < kLongestPrefix; ++prefix) {
            if (prefix == rest.size()) return {};
            length |= static_cast<std::size_t>(rest[prefix] & ~kMoreBit) << 7 * prefix;
            more = (rest[prefix] & kMoreBit) != 0;
        }
        // Zero is refused because an empty view already means an incomplete packet. A prefix holds
        // 28 bits at most, so maxPacket has to stay below 268435456.
        if (more || length == 0 || length > limits.maxPacket) {
            Fail(fmt::format("a packet of {} bytes is not allowed", length));
            return {};
        }
        if (rest.size() < prefix + length) return {};
        // Moves rest past the packet and cuts the packet from the old view: with a length of 300
        // and a prefix of 2, rest advances by 302 and bytes 2 to 301 are returned.
        return std::exchange(rest, rest.subspan(prefix + length)).subspan(prefix, length);
    }

    const TransportLimits limits;
    Bytes inbox;
    Bytes outbox;
};

Transport::Transport(TransportLimits limits) : limits(limits) {}

// A handler may destroy the transport while one of its links is delivering.
Transport::~Transport() {
    StopListening();
    Disconnect();
}

Network& Transport::Attach() {
    if (!network) {
        network = Network::Instance();
        network->onReceive.Subscribe(this, &Transport::AcceptWaiting);
        network->onReceive.Subscribe(this, &Transport::ReceiveAsServer);
        network->onReceive.Subscribe(this, &Transport::ReceiveAsClient);
        network->onFlush.Subscribe(this, &Transport::Flush);
    }
    return *network;
}

void Transport::Listen(std::uint16_t port, std::string_view address) {
    StopListening();
    listener = Attach().Listen(std::string(address), port);
}

void Transport::StopListening() {
    listener.reset();
    // Emptying peers tells ReceiveAsServer that no event is due, and closing stops a link that is
    // in the middle of delivering.
    for (const auto& [id, link] : std::exchange(peers, {})) link->closing = true;
}

bool Transport::ServerSend(ConnectionId id, ByteView packet) {
    const auto found = peers.find(id);
    return found != peers.end() && found->second->Queue(packet);
}

void Transport::ServerDisconnect(ConnectionId id) {
    if (const auto found = peers.find(id); found != peers.end()) found->second->closing = true;
}

std::string Transport::AddressOf(ConnectionId id) const {
    const auto found = peers.find(id);
    return found == peers.end() ? "" : found->second->stream->PeerAddress();
}

bool Transport::MayLogAbout(const std::string& address) {
    // Forgetting them all now and then costs no more than a burst.
    constexpr std::size_t kMostAddresses = 4096;
    if (linesAbout.size() >= kMostAddresses && !linesAbout.contains(address)) linesAbout.clear();
    return linesAbout[address].Overlook();
}

void Transport::Connect(const std::string& host, std::uint16_t port) {
    Disconnect();
    client = std::make_shared<Link>(Attach().Connect(host, port), limits, limits.connectTimeout);
}

void Transport::Disconnect() {
    if (const auto link = std::exchange(client, nullptr)) link->closing = true;
    clientConnected = false;
}

bool Transport::ClientSend(ByteView packet) {
    return IsConnected() && client->Queue(packet);
}

void Transport::AcceptWaiting() {
    constexpr int kMostInAFrame = 128;
    const Ref<Transport> alive = this;
    // onServerConnected may destroy the transport or stop listening, so both are checked again
    // before each accept.
    for (int i = 0; i < kMostInAFrame && alive && listener; ++i) {
        std::unique_ptr<Stream> stream = listener->Accept();
        if (!stream) break;
        // Those that are closing leave at the end of the frame, and must not keep out those that come in it.
        const auto isStaying = [](const auto& entry) { return !entry.second->closing; };
        // Going on destroys the stream, which closes it without an id or an event.
        if (std::ranges::count_if(peers, isStaying) >= limits.maxConnections) continue;
        peers[++lastId] = std::make_shared<Link>(std::move(stream), limits, limits.firstPacketTimeout);
        onServerConnected(lastId);
    }
}

void Transport::ReceiveAsServer() {
    const Ref<Transport> alive = this;
    for (auto next = peers.begin(); next != peers.end();) {
        const auto [id, link] = *next;
        link->Receive([&](ByteView packet) { onServerData(id, packet); });
        if (alive && !link->error.empty() && MayLogAbout(link->stream->PeerAddress())) {
            onError(fmt::format("connection {} from {}: {}", id, link->stream->PeerAddress(), link->error));
        }
        // The erase finds nothing when a handler has called StopListening, and then no event
        // follows.
        if (alive && link->closing && peers.erase(id) > 0) onServerDisconnected(id);
        if (!alive) return;
        // Handlers may have changed peers and left the iterator dangling, so the next higher id is
        // looked up instead.
        next = peers.upper_bound(id);
    }
}

void Transport::ReceiveAsClient() {
    const Ref<Transport> alive = this;
    const std::shared_ptr<Link> link = client;
    if (!link) return;
    if (!clientConnected && link->stream->GetState() == Stream::State::Open) {
        clientConnected = true;
        // The patience was for connecting only; once open, the server may stay silent without a
        // timeout.
        link->deadline.reset();
        onClientConnected();
    }
    // If the handler above dropped this link or destroyed the transport, the link is closing and
    // delivers nothing.
    link->Receive([&](ByteView packet) { onClientData(packet); });
    if (alive && !link->error.empty()) onError("the link to the server: " + link->error);
    if (alive && link->closing && link == client) {
        // Comes before the event, so that its handler can call Connect and keep the new link. A
        // link replaced during delivery no longer equals client and does not get here.
        Disconnect();
        onClientDisconnected();
    }
}

void Transport::Flush() {
    for (const auto& [id, link] : peers) link->Flush();
    if (client) client->Flush();
}

}  // namespace platform::net
