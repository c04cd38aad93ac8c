/*
 * Carries packets over one link between an endpoint and its peer. An outgoing packet has its size
 * checked and goes to the endpoint's transport; an incoming one is parsed into a message, whose id
 * picks a handler from the endpoint's map. Initialize has to run first: without an endpoint,
 * sending and handling both return false. A packet without an id, without a full header or without
 * a handler ends in Refuse.
 */
#include "game/hosting/protocol/vantor_network_connection.h"

#include "game/hosting/protocol/vantor_common.h"
#include "game/hosting/protocol/vantor_log.h"

namespace game::hosting {
namespace {

// The message id, then the 4 bytes of the callback id. The body that Parse copies starts right
// behind them.
constexpr std::size_t kHeaderBytes = 6;

// Of a message with passwords only the header reaches the log: a packet of 40 bytes shows its
// first 6. The minimum is needed because first() must not be asked for more bytes than a short
// packet has.
std::string DumpForLog(MessageId id, ByteView packet) {
    return HexDump(MessagesWithPasswords::Contains(id) ? packet.first(std::min(kHeaderBytes, packet.size())) : packet);
}

}  // namespace

void VantorNetworkConnection::Initialize(VantorCommon& owner, std::string peerAddress, int host, ConnectionId id) {
    endpoint = owner;
    address = std::move(peerAddress);
    hostId = host;
    connectionId = id;
}

bool VantorNetworkConnection::SendBytes(ByteView packet) {
    if (!endpoint) return false;
    if (const std::size_t limit = endpoint->transport.limits.maxPacket; packet.size() > limit) {
        Log::Error("NetworkConnection:SendBytes cannot send packet larger than {} bytes", limit);
        return false;
    }
    if (packet.empty()) {
        Log::Error("NetworkConnection:SendBytes cannot send zero bytes");
        return false;
    }
    return endpoint->TransportSend(connectionId, packet);
}

void VantorNetworkConnection::Refuse(std::string_view what) {
    if (refusals.Count()) Log::Warning("Refused a message of connection {}: {}", connectionId, what);
}

void VantorNetworkConnection::TransportReceive(ByteView packet) {
    const std::optional<MessageId> id = VantorCommon::UnpackMessage(packet);
    if (!id) return Refuse("a message without an id");
    if (VantorLog::Shows(LogLevel::Info)) {
        Log::Info("ConnectionRecv {} msgType:{} content:{}", connectionId, *id, DumpForLog(*id, packet));
    }
    // The handler may end the connection.
    const auto message = VantorNetworkMessage::Parse(*this, packet);
    if (!message) return Refuse("a message shorter than its header");
    if (!InvokeHandler(*message)) return Refuse(fmt::format("message {}, which nobody here handles", *id));
    // The reference is empty once the handler has ended the connection, and this object must not
    // be written to then. Refused packets have returned above and do not count as a sign of life.
    if (message->conn) lastMessageTime = Time::Now();
}

bool VantorNetworkConnection::InvokeHandler(const VantorNetworkMessage& message) const {
    if (!endpoint) return false;
    const auto found = endpoint->messageHandlers.find(message.msgType);
    // An entry whose owner is gone counts as no handler, so the packet is refused and not handed
    // to a dead object.
    if (found == endpoint->messageHandlers.end() || !found->second.owner) return false;
    // A copy, because the handler may replace or remove its own entry in the map while it runs.
    const VantorNetworkMessageDelegate handler = found->second.handle;
    Guard("a master-server message", [&] { handler(message); });
    return true;
}

std::optional<VantorNetworkMessage> VantorNetworkMessage::Parse(VantorNetworkConnection& connection, ByteView packet) {
    if (packet.size() < kHeaderBytes) return std::nullopt;
    Reader header(packet);
    return VantorNetworkMessage{.msgType = header.Read<MessageId>(),
                                .callbackId = static_cast<std::int32_t>(header.ReadFixed(4)),
                                .conn = connection,
                                .connectionId = connection.connectionId,
                                .body = Bytes(packet.begin() + kHeaderBytes, packet.end())};
}

}  // namespace game::hosting
