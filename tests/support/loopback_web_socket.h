// A WebSocket in the clear to a server on loopback, from an address of the test's choosing: every address in
// 127.0.0.0/8 is this machine's own, so that one test can stand for several peers. It neither retries nor reconnects.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/protocol/endpoint.h"

namespace support {

class LoopbackWebSocket {
public:
    enum Opcode : unsigned char {
        kContinuation = 0x0,
        kText = 0x1,
        kBinary = 0x2,
        kClose = 0x8,
        kPing = 0x9,
        kPong = 0xA
    };

    struct Frame {
        bool fin = false;
        unsigned char opcode = 0;
        std::string payload;
    };

    // Connects from `from` and asks for the live connection. Throws when it cannot connect at all. With a small
    // `receiveBuffer`, what it leaves unread stays with the server rather than in this machine's buffers.
    LoopbackWebSocket(const std::string& from, const platform::cloud::Endpoint& server, int receiveBuffer = 0);
    LoopbackWebSocket(LoopbackWebSocket&& other) noexcept;
    LoopbackWebSocket& operator=(LoopbackWebSocket&&) = delete;
    ~LoopbackWebSocket();

    // Whether the server took the connection; when it did not, all that it answered instead.
    bool IsLive() const { return live; }
    const std::string& Refusal() const { return refusal; }

    // One frame, masked with a key of zeros, which leaves the payload as it is. False when the connection has ended.
    bool Send(Opcode opcode, std::string_view payload);
    // Reads whatever has come, once something comes within `waitMs`. False when nothing came, or nothing more will.
    bool Fill(int waitMs);
    // The server has ended the connection, or it broke.
    bool HasEnded() const { return ended; }
    // The next whole frame of those that have come.
    std::optional<Frame> TakeFrame();
    bool HasFrame() const { return FrameSize().has_value(); }

private:
    // The header's size and the payload's, once both are here.
    std::optional<std::pair<std::size_t, std::size_t>> FrameSize() const;

    int socket = -1;
    bool live = false;
    bool ended = false;
    std::string refusal;
    std::string received;
};

}  // namespace support
