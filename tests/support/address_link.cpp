#include "support/address_link.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/cloud/protocol/wire.h"

namespace support {
namespace {

namespace cloud = platform::cloud;

constexpr int kPatience = 10'000;  // milliseconds

enum Opcode : unsigned char { kContinuation = 0x0, kText = 0x1, kBinary = 0x2, kClose = 0x8, kPing = 0x9, kPong = 0xA };

sockaddr_in AddressOf(const std::string& host, std::uint16_t port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
        throw std::invalid_argument(host + " is not an IPv4 address");
    }
    return address;
}

class AddressLink final : public cloud::Link {
public:
    AddressLink(const std::string& from, const cloud::Endpoint& server)
        : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        Check(socket, "socket");
        const sockaddr_in local = AddressOf(from, 0);
        const sockaddr_in remote = AddressOf(server.host, server.port);
        Check(bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local), "bind");
        Check(connect(socket, reinterpret_cast<const sockaddr*>(&remote), sizeof remote), "connect");
        Check(fcntl(socket, F_SETFL, O_NONBLOCK), "fcntl");
        Upgrade(server);
    }
    AddressLink(const AddressLink&) = delete;
    ~AddressLink() override { close(socket); }

    void Send(std::string message) override { WriteFrame(kBinary, message); }

    std::optional<std::string> Receive() override {
        Fill();
        while (const auto frame = TakeFrame()) {
            const auto [fin, opcode, payload] = *frame;
            if (opcode == kClose) {
                closeReason = "The server closed the link.";
            } else if (opcode == kPing) {
                WriteFrame(kPong, payload);
            } else if (opcode == kContinuation || opcode == kText || opcode == kBinary) {
                message += payload;
                if (fin) return std::exchange(message, {});
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> CloseReason() override {
        Fill();
        return Buffered() ? std::nullopt : closeReason;
    }

private:
    struct Frame {
        bool fin = false;
        unsigned char opcode = 0;
        std::string payload;
    };

    void Check(long result, const char* what) const {
        if (result < 0) throw std::system_error(errno, std::generic_category(), what);
    }

    void Upgrade(const cloud::Endpoint& server) {
        WriteAll(
            fmt::format("GET {} HTTP/1.1\r\nHost: {}:{}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                        "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n",
                        cloud::kLiveTarget, server.host, server.port));
        std::size_t end = std::string::npos;
        while ((end = received.find("\r\n\r\n")) == std::string::npos) {
            pollfd wait{.fd = socket, .events = POLLIN};
            if (poll(&wait, 1, kPatience) <= 0) throw std::runtime_error("the server does not answer the upgrade");
            Fill();
            if (closeReason) throw std::runtime_error("the server closed the link during the upgrade");
        }
        if (!received.starts_with("HTTP/1.1 101")) {
            throw std::runtime_error("the server refused the upgrade: " + received.substr(0, received.find('\r')));
        }
        received.erase(0, end + 4);
    }

    void Fill() {
        char buffer[65536];
        while (!closeReason) {
            const ssize_t count = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
            if (count > 0) {
                received.append(buffer, count);
            } else if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                closeReason = "The link closed.";
            } else {
                break;
            }
        }
    }

    // Whether a whole frame is waiting.
    bool Buffered() const { return FrameSize().has_value(); }

    // The header's size and the payload's, once both are here.
    std::optional<std::pair<std::size_t, std::size_t>> FrameSize() const {
        if (received.size() < 2) return std::nullopt;
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(received[i]); };
        std::size_t header = 2;
        std::size_t length = byte(1) & 0x7F;
        const std::size_t extended = length == 126 ? 2 : length == 127 ? 8 : 0;
        if (received.size() < header + extended) return std::nullopt;
        if (extended > 0) length = 0;
        for (std::size_t i = 0; i < extended; ++i) length = length << 8 | byte(header + i);
        header += extended;
        if (received.size() < header + length) return std::nullopt;
        return std::pair(header, length);
    }

    std::optional<Frame> TakeFrame() {
        const auto size = FrameSize();
        if (!size) return std::nullopt;
        const auto first = static_cast<unsigned char>(received[0]);
        Frame frame{(first & 0x80) != 0, static_cast<unsigned char>(first & 0x0F),
                    received.substr(size->first, size->second)};
        received.erase(0, size->first + size->second);
        return frame;
    }

    // A client masks what it sends; a mask of zeros leaves the payload as it is.
    void WriteFrame(unsigned char opcode, const std::string& payload) {
        std::string frame{static_cast<char>(0x80 | opcode)};
        if (payload.size() < 126) {
            frame += static_cast<char>(0x80 | payload.size());
        } else if (payload.size() < 65536) {
            frame += static_cast<char>(0x80 | 126);
            for (int shift = 8; shift >= 0; shift -= 8) frame += static_cast<char>(payload.size() >> shift);
        } else {
            frame += static_cast<char>(0x80 | 127);
            for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>(payload.size() >> shift);
        }
        frame.append(4, '\0');
        WriteAll(frame + payload);
    }

    void WriteAll(std::string_view rest) const {
        while (!rest.empty()) {
            const ssize_t count = ::send(socket, rest.data(), rest.size(), MSG_NOSIGNAL);
            if (count >= 0) {
                rest.remove_prefix(count);
                continue;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return;
            pollfd wait{.fd = socket, .events = POLLOUT};
            poll(&wait, 1, kPatience);
        }
    }

    int socket;
    std::string received;
    std::string message;
    std::optional<std::string> closeReason;
};

}  // namespace

std::unique_ptr<cloud::Link> OpenLinkFrom(const std::string& address, const cloud::Endpoint& server) {
    return std::make_unique<AddressLink>(address, server);
}

}  // namespace support
