// Several devices in one process, stepped on one thread under one virtual clock and joined by a simulated network.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/random.h"
#include "platform/engine/runtime.h"
#include "platform/net/sim/simulated_network.h"

namespace platform::net {

struct DeviceOptions {
    std::string name;                           // for the log
    std::string host = std::string(kLoopback);  // the machine it runs on
    LineQuality line;
    // The cluster sets the clock and the log, and the catalogue and the seed where they are left out.
    RuntimeOptions runtime;
};

class Device {
public:
    const std::string& Name() const { return name; }
    // False once it has been killed, or has quit and its frame is over.
    bool IsAlive() const { return runtime != nullptr; }
    // Throws when it is not alive.
    Runtime& GetRuntime() const;

    // Runs `action` with this device current, and returns what it returns.
    template <std::invocable F>
    decltype(auto) Do(F&& action) const {
        const Runtime::Scope scope(GetRuntime());
        return action();
    }

    // No hook runs and nothing is saved. Its peers see their connections close.
    void Kill() { runtime.reset(); }
    // Minimises the app: it gets the pause hooks and no frames, and its connections stay open.
    void Pause() { GetRuntime().SetPaused(true); }
    void Resume() { GetRuntime().SetPaused(false); }
    // From now on it runs a frame only when this many seconds have passed since its last, as a device slower than the
    // cluster does; 0 runs it every frame of the cluster.
    void SetFramePeriod(double seconds) { period = seconds; }
    // Nobody is told: only time-outs find out.
    void PullCable() { line->cut = true; }
    void PlugCable() { line->cut = false; }
    void Stall(double seconds);
    SimulatedNetwork::Line& Line() const { return *line; }

    // How many of its log lines contain `text`.
    int Logged(std::string_view text) const;

private:
    friend class Cluster;

    std::string name;
    std::shared_ptr<const Clock> clock;
    std::vector<std::string> lines;
    std::shared_ptr<SimulatedNetwork::Line> line;
    std::unique_ptr<Runtime> runtime;
    double period = 0;
    double dueAt = 0;
};

struct ClusterOptions {
    std::shared_ptr<const Catalogue> catalogue;
    std::uint64_t seed = 1;  // the same seed replays the same run
    double frame = 1 / 60.0;
    // Gets every device's lines, each behind the time and the device's name.
    LogSink log;
    // Real sockets in place of the simulated network. The lines' quality and faults then do nothing.
    bool realTcp = false;
};

class Cluster {
public:
    explicit Cluster(ClusterOptions options);
    Cluster(const Cluster&) = delete;
    ~Cluster();

    // The device stays valid, alive or not, as long as the cluster. One may be added from inside another's frame.
    Device& Add(DeviceOptions device);
    std::deque<Device>& Devices() { return devices; }

    // Each frame moves the clock and steps the devices in the order in which they were added.
    void Step(int frames = 1);
    void Run(double seconds);
    // False when `limit` seconds pass first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double limit = 60);
    double Now() const { return clock->Now(); }

    // The exceptions that the devices' guards have caught since the last call.
    std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

    const std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();

private:
    void Record(Device& device, LogLevel level, std::string_view line);

    ClusterOptions options;
    RandomStream seeds;
    SimulatedNetwork network;
    std::vector<std::string> faults;
    std::deque<Device> devices;
};

}  // namespace platform::net
