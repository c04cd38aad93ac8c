// Where the back-end is, and how it proves to be the one we mean.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

namespace platform::cloud {

inline constexpr std::uint16_t kDefaultPort = 8470;

struct Endpoint {
    // Reads "HOST[:PORT][#FINGERPRINT]", with an IPv6 address in brackets. Throws std::invalid_argument.
    static Endpoint Parse(std::string_view text, std::uint16_t defaultPort = kDefaultPort);
    std::string ToString() const;

    // Only a loopback address is ever spoken to in the clear.
    bool UsesTls() const;

    std::string host = "127.0.0.1";  // empty: there is no back-end
    std::uint16_t port = kDefaultPort;
    // The SHA-256 of the server's certificate, in hex. Without one, a known authority must vouch for the host.
    std::string fingerprint;

    bool operator==(const Endpoint&) const = default;
};
BOOST_DESCRIBE_STRUCT(Endpoint, (), (host, port, fingerprint))

// The host by which a machine reaches what listens on `address` there.
std::string HostOfListener(const std::string& address);

}  // namespace platform::cloud
