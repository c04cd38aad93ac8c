// Hosts for tests of a fleet that spans several: each a network namespace of this machine, joined to ours by a
// virtual cable, so that its programs listen on an address of their own. They are removed with this object.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace support {

class HostNamespaces {
public:
    // Empty, with the reason in `why`, when this machine does not let the test make them (it takes the rights to).
    static std::optional<HostNamespaces> Make(int count, std::string& why);

    HostNamespaces(HostNamespaces&& other) noexcept;
    HostNamespaces(const HostNamespaces&) = delete;
    ~HostNamespaces();

    int Count() const { return static_cast<int>(names.size()); }
    // The host's own address, which we reach it at.
    std::string Address(int host) const;
    // The program, by its path, and its arguments, as run on the host.
    std::vector<std::string> On(int host, const std::string& program, std::vector<std::string> arguments) const;

private:
    HostNamespaces() = default;
    // Runs `ip` with these arguments; true when it succeeds.
    static bool Ip(std::vector<std::string> arguments);

    std::vector<std::string> names;
    int subnet = 0;
};

}  // namespace support
