/*
 * Reads and writes the text form of the back-end's address, and decides from the host and
 * fingerprint whether to use TLS. Parse takes the text apart from its end: first the fingerprint,
 * then the port, then any brackets, and what is left must be a host.
 */
#include "platform/cloud/protocol/endpoint.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/net/transport/network.h"

namespace platform::cloud {
namespace {

constexpr std::size_t kFingerprintDigits = 64;

bool IsHostCharacter(unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == ':';
}

std::uint16_t ParsePort(std::string_view text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // Refuses "80x" for its leftover, 70000 for not fitting in 16 bits, an empty text, and 0.
    if (error != std::errc() || end != text.data() + text.size() || port == 0) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a port", text));
    }
    return port;
}

}  // namespace

Endpoint Endpoint::Parse(std::string_view text, std::uint16_t defaultPort) {
    Endpoint endpoint{.port = defaultPort};
    if (const auto mark = text.find('#'); mark != text.npos) {
        endpoint.fingerprint = text.substr(mark + 1);
        const bool hex = std::ranges::all_of(endpoint.fingerprint, [](unsigned char c) { return std::isxdigit(c); });
        // The length is checked too because all_of holds for an empty text, as in "host#".
        if (!hex || endpoint.fingerprint.size() != kFingerprintDigits) {
            throw std::invalid_argument(fmt::format("a fingerprint is {} hex digits", kFingerprintDigits));
        }
        text = text.substr(0, mark);
    }
    // In brackets the search starts at the ']', so "[::1]:9000" gives port 9000 and not a piece of
    // the address. Without brackets "::1" is cut at its first colon and fails as a port.
    if (const auto colon = text.find(':', text.starts_with('[') ? text.find(']') : 0); colon != text.npos) {
        endpoint.port = ParsePort(text.substr(colon + 1));
        text = text.substr(0, colon);
    }
    if (text.starts_with('[') && text.ends_with(']')) text = text.substr(1, text.size() - 2);
    if (text.empty() || !std::ranges::all_of(text, IsHostCharacter)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a host", text));
    }
    endpoint.host = text;
    return endpoint;
}

std::string Endpoint::ToString() const {
    // A host with a colon gets its brackets back, as in "[::1]:8470", or Parse couldn't tell
    // address from port.
    const std::string name = host.find(':') == host.npos ? host : "[" + host + "]";
    return fmt::format("{}:{}{}{}", name, port, fingerprint.empty() ? "" : "#", fingerprint);
}

bool Endpoint::UsesTls() const {
    // A fingerprint turns TLS on even for a loopback host.
    return !fingerprint.empty() || !net::IsLoopback(host);
}

std::string HostOfListener(const std::string& address) {
    // A wildcard address is for listening, not for connecting, so it becomes the loopback address
    // of its family.
    if (address == "::") return "::1";
    return address == net::kAnyAddress ? std::string(net::kLoopback) : address;
}

}  // namespace platform::cloud
