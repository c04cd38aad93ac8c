/*
 * Opens a TCP connection from a chosen IPv4 address, carries out the client's half of a WebSocket
 * upgrade by hand, then exchanges single frames. Whatever the server sends gathers in `received`:
 * Fill appends to it, FrameSize measures the frame at its front, and TakeFrame cuts that frame
 * off. TakeFrame and HasFrame never read the socket, so a caller has to call Fill for more to
 * arrive. Frames already buffered can still be taken after the connection has ended.
 */
#include "support/loopback_web_socket.h"

#include <cerrno>
#include <stdexcept>
#include <utility>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/cloud/protocol/wire.h"

namespace support {
namespace {

constexpr int kPatienceMs = 20'000;

// inet_pton accepts numeric addresses only, so "localhost" is translated here and any other host
// name throws.
sockaddr_in AddressOf(const std::string& host, std::uint16_t port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    if (inet_pton(AF_INET, host == "localhost" ? "127.0.0.1" : host.c_str(), &address.sin_addr) != 1) {
        throw std::invalid_argument("not an IPv4 address: " + host);
    }
    return address;
}

}  // namespace

LoopbackWebSocket::LoopbackWebSocket(const std::string& from, const platform::cloud::Endpoint& server,
                                     int receiveBuffer)
    : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Port 0 leaves the choice of source port to the system, so that several sockets can share one
    // `from` address.
    const sockaddr_in local = AddressOf(from, 0);
    const sockaddr_in remote = AddressOf(server.host, server.port);
    // This has to precede connect, because TCP settles its window scaling during the handshake.
    if (socket >= 0 && receiveBuffer > 0) {
        ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    }
    if (socket < 0 || ::bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(socket, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0) {
        if (socket >= 0) ::close(socket);
        throw std::runtime_error(fmt::format("cannot connect from {} to {}", from, server.ToString()));
    }

    const std::string upgrade = fmt::format(
        "GET {} HTTP/1.1\r\nHost: {}:{}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n",
        platform::cloud::kLiveTarget, server.host, server.port);
    for (std::string_view rest = upgrade; !rest.empty();) {
        const ssize_t sent = ::send(socket, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (sent <= 0) break;
        rest.remove_prefix(static_cast<std::size_t>(sent));
    }
    std::size_t end = std::string::npos;
    // Searches the whole buffer after each read, so a blank line split between two reads is still
    // found.
    while ((end = received.find("\r\n\r\n")) == std::string::npos) {
        if (!Fill(kPatienceMs)) break;
    }
    live = received.starts_with("HTTP/1.1 101");
    // A refusal is read on until the server closes or stays silent for kPatienceMs, so it holds
    // status line, headers and body. The limit applies to each wait, not to their sum.
    if (!live) {
        while (Fill(kPatienceMs)) continue;
        refusal = received;
    }
    // The server's first frames may arrive together with its answer; what follows the blank line
    // stays for TakeFrame.
    received.erase(0, end == std::string::npos ? received.size() : end + 4);
}

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
LoopbackWebSocket::LoopbackWebSocket(LoopbackWebSocket&& other) noexcept
    : socket(std::exchange(other.socket, -1)),
      live(other.live),
      ended(other.ended),
      refusal(std::move(other.refusal)),
      received(std::move(other.received)) {}

LoopbackWebSocket::~LoopbackWebSocket() {
    if (socket >= 0) ::close(socket);
}

bool LoopbackWebSocket::Send(Opcode opcode, std::string_view payload) {
    std::string frame{static_cast<char>(0x80 | opcode)};
    // The length takes one of three forms, high byte first. A payload of 300 bytes gives 0x80 |
    // 126, then 300 >> 8 = 1, then the low byte 44. The 0x80 here is the mask bit; in the first
    // byte it marks a final frame.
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
    frame.append(payload);

    for (std::string_view rest = frame; !rest.empty();) {
        const ssize_t sent = ::send(socket, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        rest.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool LoopbackWebSocket::Fill(int waitMs) {
    if (ended) return false;
    pollfd waiting{.fd = socket, .events = POLLIN};
    if (::poll(&waiting, 1, waitMs) <= 0) return false;
    bool came = false;
    char buffer[1 << 16];
    // Drains the socket until it would block, so one call may bring several frames or only a part
    // of one.
    for (;;) {
        const ssize_t count = ::recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count > 0) {
            received.append(buffer, static_cast<std::size_t>(count));
            came = true;
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            // Data that came just before the end still returns true; the next call then returns
            // false through `ended`.
            ended = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            return came;
        }
    }
}

std::optional<std::pair<std::size_t, std::size_t>> LoopbackWebSocket::FrameSize() const {
    if (received.size() < 2) return std::nullopt;
    // Through a plain signed char, bytes from 0x80 up would turn negative and spoil the length.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(received[i]); };
    std::size_t header = 2;
    std::size_t length = byte(1) & 0x7F;
    const std::size_t extended = length == 126 ? 2 : length == 127 ? 8 : 0;
    if (received.size() < header + extended) return std::nullopt;
    // 126 and 127 only announce a longer length, so counting restarts at 0: the bytes 1 and 44
    // give 1 << 8 | 44 = 300.
    if (extended > 0) length = 0;
    for (std::size_t i = 0; i < extended; ++i) length = length << 8 | byte(header + i);
    header += extended;
    // Subtracting cannot wrap, as the header is known to be here; adding a huge announced length
    // to it could.
    if (received.size() - header < length) return std::nullopt;
    return std::pair(header, length);
}

// Fragments come out as separate frames, for the caller to join by `fin` and opcode, and a ping is
// handed over without being answered.
std::optional<LoopbackWebSocket::Frame> LoopbackWebSocket::TakeFrame() {
    const auto size = FrameSize();
    if (!size) return std::nullopt;
    const auto first = static_cast<unsigned char>(received[0]);
    Frame frame{(first & 0x80) != 0, static_cast<unsigned char>(first & 0x0F),
                received.substr(size->first, size->second)};
    received.erase(0, size->first + size->second);
    return frame;
}

}  // namespace support
