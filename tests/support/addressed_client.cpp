#include "support/addressed_client.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/cloud/protocol/accounts.h"
#include "platform/engine/json_mapping.h"

namespace support {
namespace {

constexpr int kPatienceMs = 20'000;

sockaddr_in AddressOf(const std::string& host, std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (inet_pton(AF_INET, host == "localhost" ? "127.0.0.1" : host.c_str(), &address.sin_addr) != 1) {
        throw std::invalid_argument("not an IPv4 address: " + host);
    }
    return address;
}

void SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) throw std::runtime_error("the server closed the connection");
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

// A client's frame is masked, here with a key of zeroes.
std::string BinaryFrame(std::string_view payload) {
    std::string frame{'\x82'};
    if (payload.size() < 126) {
        frame += static_cast<char>(0x80 | payload.size());
    } else if (payload.size() < 65536) {
        frame += static_cast<char>(0x80 | 126);
        frame += static_cast<char>(payload.size() >> 8);
        frame += static_cast<char>(payload.size() & 0xff);
    } else {
        frame += static_cast<char>(0x80 | 127);
        for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>((payload.size() >> shift) & 0xff);
    }
    frame.append(4, '\0');
    return frame.append(payload);
}

}  // namespace

AddressedClient::AddressedClient(const cloud::Endpoint& server, const std::string& from, int receiveBuffer)
    : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in local = AddressOf(from, 0);
    const sockaddr_in remote = AddressOf(server.host, server.port);
    if (receiveBuffer > 0) ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    if (socket < 0 || ::bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(socket, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0) {
        if (socket >= 0) ::close(socket);
        throw std::runtime_error(fmt::format("cannot connect from {} to {}", from, server.ToString()));
    }
    SendAll(socket,
            "GET /live HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
            "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    std::size_t end = std::string::npos;
    while ((end = received.find("\r\n\r\n")) == std::string::npos) {
        if (!Fill()) break;
    }
    live = received.starts_with("HTTP/1.1 101");
    if (!live) {
        while (Fill()) continue;
        refusal = received;
    }
    received.erase(0, end == std::string::npos ? received.size() : end + 4);
}

AddressedClient::AddressedClient(AddressedClient&& other) noexcept
    : token(std::move(other.token)),
      socket(std::exchange(other.socket, -1)),
      live(other.live),
      refusal(std::move(other.refusal)),
      received(std::move(other.received)),
      lastId(other.lastId),
      awaitedId(other.awaitedId) {}

AddressedClient::~AddressedClient() {
    if (socket >= 0) ::close(socket);
}

std::int64_t AddressedClient::Send(const std::string& method, Json arguments) {
    SendAll(socket, BinaryFrame(Encode(cloud::RequestFrame{++lastId, method, token, std::move(arguments)})));
    return lastId;
}

cloud::ServerFrame AddressedClient::Await() {
    std::vector<cloud::ServerFrame> answers = AwaitAll();
    return std::move(answers.back());
}

std::vector<cloud::ServerFrame> AddressedClient::AwaitAll() {
    std::vector<cloud::ServerFrame> answers;
    while (awaitedId < lastId) {
        const std::optional<std::string> payload = ReadFrame();
        if (!payload) throw std::runtime_error("the connection ended before the answer came");
        cloud::ServerFrame frame = cloud::DecodeServerFrame(*payload);
        if (frame.topic) continue;
        awaitedId = std::max(awaitedId, frame.id);
        answers.push_back(std::move(frame));
    }
    return answers;
}

Json AddressedClient::Call(const std::string& method, Json arguments) {
    Send(method, std::move(arguments));
    cloud::ServerFrame frame = Await();
    if (frame.error) throw cloud::Failure(frame.error->code, frame.error->message);
    return std::move(frame.value);
}

std::string AddressedClient::Outcome(const std::string& method, Json arguments) {
    Send(method, std::move(arguments));
    const cloud::ServerFrame frame = Await();
    return frame.error ? EnumName(frame.error->code) : "ok";
}

std::string AddressedClient::ErrorOf(const std::string& method, Json arguments) {
    Send(method, std::move(arguments));
    const cloud::ServerFrame frame = Await();
    return frame.error ? frame.error->message : "";
}

std::string AddressedClient::SignIn() {
    const auto signedIn = FromJson<cloud::SignedIn>(Call(cloud::method::kSignInAnonymously));
    token = signedIn.token;
    return signedIn.user.id;
}

bool AddressedClient::WaitForEnd() {
    for (;;) {
        pollfd waiting{socket, POLLIN, 0};
        if (::poll(&waiting, 1, kPatienceMs / 4) <= 0) return false;
        char buffer[1 << 16];
        if (::recv(socket, buffer, sizeof buffer, 0) <= 0) return true;
    }
}

std::optional<std::string> AddressedClient::ReadFrame() {
    for (;;) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(received.data());
        if (received.size() >= 2) {
            std::size_t header = 2;
            std::uint64_t size = bytes[1] & 0x7f;
            if (size == 126 || size == 127) {
                const std::size_t extra = size == 126 ? 2 : 8;
                if (received.size() >= 2 + extra) {
                    size = 0;
                    for (std::size_t i = 0; i < extra; ++i) size = size << 8 | bytes[2 + i];
                }
                header += extra;
            }
            if (received.size() >= header && received.size() - header >= size) {
                const int opcode = bytes[0] & 0x0f;
                std::string payload = received.substr(header, size);
                received.erase(0, header + size);
                if (opcode == 0x8) return std::nullopt;
                if (opcode == 0x1 || opcode == 0x2) return payload;
                continue;  // a ping or a pong
            }
        }
        if (!Fill()) return std::nullopt;
    }
}

bool AddressedClient::Fill() {
    pollfd waiting{socket, POLLIN, 0};
    if (::poll(&waiting, 1, kPatienceMs) <= 0) return false;
    char buffer[1 << 16];
    const ssize_t size = ::recv(socket, buffer, sizeof buffer, 0);
    if (size <= 0) return false;
    received.append(buffer, static_cast<std::size_t>(size));
    return true;
}

}  // namespace support
