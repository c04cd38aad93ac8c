// One end of a link to the master server, and the messages that arrive on it.
#pragma once

#include "game/hosting/protocol/master_messages.h"
#include "platform/net/transport/refusals.h"
#include "platform/net/transport/transport.h"

namespace game::hosting {

class VantorCommon;
struct VantorNetworkMessage;

// A room list is the one long message.
inline constexpr std::size_t kMaxVantorPacket = 256 * 1024;

// The id, the callback id (0 when no reply is expected) and the record.
template <std::derived_from<Message> T>
Bytes PackVantor(const T& message, int callbackId = 0) {
    Writer writer;
    writer.Write(kMessageId<T>);
    writer.WriteFixed(static_cast<std::uint32_t>(callbackId), 4);
    writer.Write(message);
    return std::move(writer.bytes);
}

class VantorNetworkConnection final : public Referable {
public:
    int hostId = -1;
    ConnectionId connectionId = -1;
    bool isReady = false;
    std::string address;
    double lastMessageTime = 0;  // game time of the last message that a server's handler took

    void Initialize(VantorCommon& owner, std::string peerAddress, int host, ConnectionId id);
    bool isConnected() const { return hostId != -1; }

    bool Send(ByteView packet) { return SendBytes(packet); }
    // False, with an error in the log, for a packet that is empty or too large.
    bool SendBytes(ByteView packet);
    // On the server: hands a packet that is no reply to its handler.
    void TransportReceive(ByteView packet);
    // False when the endpoint has no handler for it.
    bool InvokeHandler(const VantorNetworkMessage& message) const;
    void Disconnect() { isReady = false; }
    // For a message that its peer may not send, or that cannot be read: a line in the log while that is seldom.
    void Refuse(std::string_view what);
    // A server drops a peer that keeps sending what is refused.
    bool RefusedTooOften() const { return refusals.Exhausted(); }

private:
    Ref<VantorCommon> endpoint;
    Refusals refusals;
};

// It owns its bytes, so a handler may keep it and read or answer it later.
struct VantorNetworkMessage {
    // None for a packet that is shorter than its header.
    static std::optional<VantorNetworkMessage> Parse(VantorNetworkConnection& connection, ByteView packet);

    int msgType = 0;
    int callbackId = 0;
    Ref<VantorNetworkConnection> conn;
    ConnectionId connectionId = 0;
    Bytes body;

    // None, with an error in the log, when the record is absent or cannot be read.
    template <std::derived_from<Message> T>
    std::optional<T> ReadMessage() const {
        try {
            Reader reader(body, kMaxVantorPacket);
            T message = reader.Read<T>();
            reader.ExpectEnd();
            return message;
        } catch (const CodecError& error) {
            const std::string why = fmt::format("a {} that cannot be read: {}", T::kTypeName, error.what());
            conn ? conn->Refuse(why) : Log::Error("Dropped {}", why);
            return std::nullopt;
        }
    }

    // Does nothing once the connection is gone.
    template <std::derived_from<Message> T = Message>
    void Reply(const T& message = {}) const {
        if (conn) conn->Send(PackVantor(message, callbackId));
    }
};

}  // namespace game::hosting
