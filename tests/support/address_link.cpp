/*
 * Carries a cloud link over a WebSocket opened from a chosen address. The constructor throws
 * unless the upgrade succeeds. After that Receive and CloseReason each take in what has come
 * without waiting, so the owner has to keep polling. Both go by `closeReason`, which ends all
 * reading once it is set.
 */
#include "support/address_link.h"

#include <stdexcept>

#include "support/loopback_web_socket.h"

namespace support {
namespace {

namespace cloud = platform::cloud;

class AddressLink final : public cloud::Link {
public:
    AddressLink(const std::string& from, const cloud::Endpoint& server) : socket(from, server) {
        if (socket.IsLive()) return;
        const std::string& answer = socket.Refusal();
        if (answer.empty()) throw std::runtime_error("the server does not answer the upgrade");
        // Only the status line of the HTTP answer is quoted. Without a '\r' the search gives npos,
        // and the whole answer is kept.
        throw std::runtime_error("the server refused the upgrade: " + answer.substr(0, answer.find('\r')));
    }

    void Send(std::string message) override { socket.Send(LoopbackWebSocket::kBinary, message); }

    std::optional<std::string> Receive() override {
        Fill();
        while (auto frame = socket.TakeFrame()) {
            if (frame->opcode == LoopbackWebSocket::kClose) {
                // The loop goes on, so frames already taken in are still handled.
                closeReason = "The server closed the link.";
            } else if (frame->opcode == LoopbackWebSocket::kPing) {
                // Pings are answered only from here, so a link that nobody polls stays silent.
                socket.Send(LoopbackWebSocket::kPong, frame->payload);
            } else if (frame->opcode == LoopbackWebSocket::kContinuation || frame->opcode == LoopbackWebSocket::kText ||
                       frame->opcode == LoopbackWebSocket::kBinary) {
                // Parts are kept across calls: "ab" without `fin` and later "c" with it give
                // "abc". The exchange then leaves `message` empty for the next one.
                message += frame->payload;
                if (frame->fin) return std::exchange(message, {});
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> CloseReason() override {
        Fill();
        // The reason is held back while a frame waits, or a caller that stops at it would miss
        // messages that came before the close.
        return socket.HasFrame() ? std::nullopt : closeReason;
    }

private:
    // What has come, without waiting. Once the link has closed, nothing more is read.
    void Fill() {
        if (closeReason) return;
        socket.Fill(0);
        if (socket.HasEnded()) closeReason = "The link closed.";
    }

    LoopbackWebSocket socket;
    std::string message;
    std::optional<std::string> closeReason;
};

}  // namespace

std::unique_ptr<cloud::Link> OpenLinkFrom(const std::string& address, const cloud::Endpoint& server) {
    return std::make_unique<AddressLink>(address, server);
}

}  // namespace support
