#include "platform/net/ping.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/engine/log.h"

namespace platform::net {
namespace {

constexpr std::size_t kPayload = 16;

struct EchoRequest {
    icmphdr header{};
    std::array<unsigned char, kPayload> payload{};
};

// The ones' complement sum of the message's 16-bit words, which the receiver checks.
unsigned short Checksum(const void* data, std::size_t length) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at + 1 < length; at += 2) sum += static_cast<unsigned>(bytes[at] << 8 | bytes[at + 1]);
    if (length % 2) sum += static_cast<unsigned>(bytes[length - 1] << 8);
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return htons(static_cast<unsigned short>(~sum));
}

// A refusal is the system's setting and not a fault, so it is said once and not at every ping. The first kind has
// the second to fall back on.
void SayRefusedOnce(std::atomic<bool>& said, bool raw, int error) {
    if (said.exchange(true)) return;
    Log::Write(raw ? LogLevel::Warning : LogLevel::Info,
               fmt::format("The system refuses {} ICMP sockets to this process ({})", raw ? "raw" : "unprivileged",
                           std::strerror(error)));
}

std::atomic<bool> unprivilegedRefusalSaid{false};
std::atomic<bool> rawRefusalSaid{false};

// -1 with errno set when the system refuses it.
int Open(bool raw) {
    return socket(AF_INET, (raw ? SOCK_RAW : SOCK_DGRAM) | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
}

bool Refused(int error) {
    return error == EACCES || error == EPERM || error == EPROTONOSUPPORT || error == ESOCKTNOSUPPORT;
}

// The unprivileged kind first; `raw` tells which one it is. -1 when neither may be had.
int OpenEither(bool& raw) {
    for (const bool tryRaw : {false, true}) {
        const int descriptor = Open(tryRaw);
        if (descriptor >= 0) {
            raw = tryRaw;
            return descriptor;
        }
        const int error = errno;
        if (!Refused(error)) return -1;
        SayRefusedOnce(tryRaw ? rawRefusalSaid : unprivilegedRefusalSaid, tryRaw, error);
    }
    errno = EACCES;
    return -1;
}

unsigned short NextIdentifier() {
    static std::atomic<unsigned short> next{static_cast<unsigned short>(getpid() * 31)};
    return next++;
}

}  // namespace

Ping::Ping(const std::string& address) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    if (inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1) {
        Fail(fmt::format("\"{}\" is not an IPv4 address", address));
        return;
    }
    descriptor = OpenEither(raw);
    if (descriptor < 0) {
        Fail(errno == EACCES ? "the system refuses ICMP sockets" : std::strerror(errno));
        return;
    }
    // Only the address's answers reach a connected socket.
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
        Fail(std::strerror(errno));
        return;
    }

    EchoRequest request;
    identifier = NextIdentifier();
    request.header.type = ICMP_ECHO;
    request.header.un.echo.id = htons(identifier);
    request.header.un.echo.sequence = htons(++sequence);
    std::memcpy(request.payload.data(), "romp echo       ", kPayload);
    request.header.checksum = Checksum(&request, sizeof request);
    sentAt = std::chrono::steady_clock::now();
    if (send(descriptor, &request, sizeof request, 0) != static_cast<long>(sizeof request)) Fail(std::strerror(errno));
}

Ping::~Ping() {
    if (descriptor >= 0) close(descriptor);
}

bool Ping::IsDone() {
    if (done) return true;
    std::array<unsigned char, 1024> reply{};
    for (;;) {
        const long length = recv(descriptor, reply.data(), reply.size(), 0);
        if (length < 0) break;
        if (!Answered(reply.data(), length)) continue;
        const auto took = std::chrono::steady_clock::now() - sentAt;
        time = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count());
        done = true;
        return true;
    }
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return Fail(std::strerror(errno));
    if (std::chrono::steady_clock::now() - sentAt > kPatience) return Fail("no answer in time");
    return false;
}

bool Ping::Answered(const unsigned char* reply, long length) const {
    // A raw socket hands over the whole packet, from the IP header on; the other kind only the message, whose
    // identifier the system has made its own and checks itself.
    std::size_t offset = 0;
    if (raw) {
        if (length < static_cast<long>(sizeof(iphdr))) return false;
        offset = static_cast<std::size_t>(reply[0] & 0x0F) * 4;
    }
    if (length < static_cast<long>(offset + sizeof(icmphdr))) return false;
    icmphdr header;
    std::memcpy(&header, reply + offset, sizeof header);
    // On loopback a raw socket also sees its own request go out.
    if (header.type != ICMP_ECHOREPLY || ntohs(header.un.echo.sequence) != sequence) return false;
    return !raw || ntohs(header.un.echo.id) == identifier;
}

bool Ping::Fail(std::string why) {
    failure = std::move(why);
    done = true;
    return true;
}

Ping::Socket Ping::Available() {
    bool raw = false;
    const int descriptor = OpenEither(raw);
    if (descriptor < 0) return Socket::None;
    close(descriptor);
    return raw ? Socket::Raw : Socket::Unprivileged;
}

}  // namespace platform::net
