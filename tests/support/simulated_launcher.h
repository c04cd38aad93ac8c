// Starts a device of the cluster where the real launcher would start a process.
#pragma once

#include "platform/engine/launcher.h"
#include "platform/net/sim/cluster.h"

namespace support {

// starter.GetRuntime().Provide<Launcher, SimulatedLauncher>(cluster, host, main);
class SimulatedLauncher final : public platform::Launcher {
public:
    // Runs on the new device, which is headless and has the arguments. When it throws, the device has exited.
    using Main = std::function<void(platform::net::Device&)>;

    SimulatedLauncher(platform::net::Cluster& cluster, std::string host, Main main)
        : cluster(cluster), host(std::move(host)), main(std::move(main)) {}

    bool programIsMissing = false;

protected:
    // A device has no command line that others could read, so what is handed follows the arguments.
    std::unique_ptr<platform::Process> Launch(const std::filesystem::path& program,
                                              const std::vector<std::string>& arguments,
                                              const std::vector<std::string>& handed) override;

private:
    platform::net::Cluster& cluster;
    std::string host;
    Main main;
};

}  // namespace support
