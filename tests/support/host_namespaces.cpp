/*
 * Makes network namespaces with the `ip` program and joins each to this machine by a pair of
 * virtual interfaces. Make adds hosts one at a time to the object it returns. The destructor
 * deletes the namespaces listed in `names`, so a failure halfway removes the earlier hosts too.
 */
#include "support/host_namespaces.h"

#include <fmt/format.h>
#include <unistd.h>

#include "support/child_process.h"

namespace support {
namespace {

// Being absolute, this path is used as it stands, not looked up in the build's bin folder.
constexpr char kIp[] = "/usr/sbin/ip";

}  // namespace

bool HostNamespaces::Ip(std::vector<std::string> arguments) {
    // Error messages are dropped, and only the exit status counts. If `ip` cannot be run, the
    // status is 127 and the result false.
    ChildProcess ip(kIp, std::move(arguments), "/dev/null");
    return ip.Wait() == 0;
}

std::optional<HostNamespaces> HostNamespaces::Make(int count, std::string& why) {
    HostNamespaces hosts;
    // Tests of several runs at once keep to networks of their own.
    const int id = getpid();
    hosts.subnet = 100 + id % 100;
    for (int host = 0; host < count; ++host) {
        const std::string name = fmt::format("romp-{}-{}", id, host);
        if (!Ip({"netns", "add", name})) {
            why = "this machine does not let the test make network namespaces (`ip netns add` needs the rights)";
            return std::nullopt;
        }
        // Listed before the cable is made, so that a failure below still has the namespace
        // deleted.
        hosts.names.push_back(name);
        // Linux allows an interface name 15 characters, too few for the namespace's longer form
        // with a prefix.
        const std::string ours = fmt::format("rp{}x{}", id, host);
        const std::string theirs = fmt::format("rq{}x{}", id, host);
        // The first failure stops the chain. The far end is moved before it gets its address,
        // because an interface loses its addresses when it changes namespace.
        const bool joined =
            Ip({"link", "add", ours, "type", "veth", "peer", "name", theirs}) &&
            Ip({"link", "set", theirs, "netns", name}) &&
            Ip({"address", "add", fmt::format("10.{}.{}.1/24", hosts.subnet, host), "dev", ours}) &&
            Ip({"link", "set", ours, "up"}) &&
            Ip({"-n", name, "address", "add", fmt::format("{}/24", hosts.Address(host)), "dev", theirs}) &&
            Ip({"-n", name, "link", "set", theirs, "up"}) && Ip({"-n", name, "link", "set", "lo", "up"});
        if (!joined) {
            why = "the test could not join a network namespace to this one with a virtual cable";
            return std::nullopt;
        }
    }
    return hosts;
}

HostNamespaces::HostNamespaces(HostNamespaces&& other) noexcept
    : names(std::exchange(other.names, {})), subnet(other.subnet) {}

// The cables go with their namespaces.
HostNamespaces::~HostNamespaces() {
    for (const std::string& name : names) Ip({"netns", "delete", name});
}

std::string HostNamespaces::Address(int host) const {
    return fmt::format("10.{}.{}.2", subnet, host);
}

std::vector<std::string> HostNamespaces::On(int host, const std::string& program,
                                            std::vector<std::string> arguments) const {
    // Arguments for `ip`, not a command of their own: host 0 of process 123 gives "netns exec
    // romp-123-0", then the program and its arguments. A host that was not made throws
    // std::out_of_range.
    std::vector<std::string> command{"netns", "exec", names.at(host), program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

}  // namespace support
