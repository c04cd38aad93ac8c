/*
 * Launching adds a headless device to the cluster, runs the given main on it and returns a handle
 * through which the caller can watch or kill that device like a process. A device that dies by
 * itself therefore looks like a process that has exited.
 */
#include "support/simulated_launcher.h"

namespace support {
namespace {

using namespace platform;

class SimulatedProcess final : public Process {
public:
    SimulatedProcess(net::Device& device, int id) : device(device), id(id) {}

    int Id() const override { return id; }
    bool HasExited() override { return !device.IsAlive(); }
    void Kill() override { device.Kill(); }

private:
    // Held by reference and not owned, so the handle must not be used once the cluster is gone.
    net::Device& device;
    int id;
};

std::vector<std::string> Joined(std::vector<std::string> arguments, const std::vector<std::string>& handed) {
    arguments.insert(arguments.end(), handed.begin(), handed.end());
    return arguments;
}

}  // namespace

std::unique_ptr<Process> SimulatedLauncher::Launch(const std::filesystem::path& program,
                                                   const std::vector<std::string>& arguments,
                                                   const std::vector<std::string>& handed) {
    // Thrown before a device is added, so a failed launch leaves the cluster as it was.
    if (programIsMissing) throw std::runtime_error(program.string() + ": No such file or directory");
    // Counted before Add: in a cluster of two devices the new one gets id 2, and its name ends in
    // 2.
    const int id = static_cast<int>(cluster.Devices().size());
    net::Device& device = cluster.Add({.name = fmt::format("{} {}", program.filename().string(), id),
                                       .host = host,
                                       .runtime = {.arguments = Joined(arguments, handed), .headless = true}});
    try {
        // What main throws does not reach the caller, who gets a process that has already exited.
        // The error is logged on the device before it is killed.
        device.Do([&] { main(device); });
    } catch (const std::exception& error) {
        device.Do([&] { Log::Error("It did not start: {}", error.what()); });
        device.Kill();
    }
    return std::make_unique<SimulatedProcess>(device, id);
}

}  // namespace support
