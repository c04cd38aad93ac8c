/*
 * Runs devices in turn on the calling thread, around one virtual clock. Add gives each device its
 * seed, log and line; Step moves the clock once a frame and then lets each living device that is
 * due run at most one frame of its own. Run and RunUntil build on Step, and every log line passes
 * through Record, which also sets faults aside.
 */
#include "platform/net/sim/cluster.h"

#include <cmath>
#include <thread>

namespace platform::net {

Runtime& Device::GetRuntime() const {
    if (!runtime) throw std::logic_error("the device \"" + name + "\" is no longer running");
    return *runtime;
}

void Device::Stall(double seconds) {
    // Counts from now, so a second stall replaces the first and does not add to it.
    line->stalledUntil = clock->Now() + seconds;
}

int Device::Logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

Cluster::Cluster(ClusterOptions given) : options(std::move(given)), seeds(options.seed), network(clock, seeds.Bits()) {}

Cluster::~Cluster() {
    for (Device& device : devices) device.Kill();
}

Device& Cluster::Add(DeviceOptions wanted) {
    Device& device = devices.emplace_back();
    device.name = std::move(wanted.name);
    device.clock = clock;

    RuntimeOptions& runtime = wanted.runtime;
    runtime.clock = clock;
    runtime.seed = runtime.seed.value_or(seeds.Bits());
    if (!runtime.catalogue) runtime.catalogue = options.catalogue;
    // The sink keeps a reference to the device, which stays valid because a deque does not move
    // its elements as it grows at the end.
    runtime.log = [this, &device](LogLevel level, std::string_view line) { Record(device, level, line); };
    device.runtime = std::make_unique<Runtime>(std::move(runtime));
    device.line = options.realTcp ? std::make_shared<SimulatedNetwork::Line>()
                                  : network.Plug(*device.runtime, std::move(wanted.host), wanted.line);
    return device;
}

void Cluster::Record(Device& device, LogLevel level, std::string_view line) {
    device.lines.emplace_back(line);
    if (level == LogLevel::Fault) faults.push_back(fmt::format("{}: {}", device.name, line));
    if (options.log) options.log(level, fmt::format("{:8.3f} {}: {}", Now(), device.name, line));
}

void Cluster::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Real sockets take real time, which the virtual time-outs must not outrun.
        if (options.realTcp) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        clock->Advance(options.frame);
        // Goes by index, since a device's frame may add another, which would invalidate iterators.
        for (std::size_t i = 0; i < devices.size(); ++i) {
            Device& device = devices[i];
            if (!device.IsAlive()) continue;
            // Half a cluster frame early is on time.
            if (device.period > 0 && clock->Now() < device.dueAt - options.frame / 2) continue;
            // With a period of 0.1, a frame due at 1.0 but run at 1.005 makes the next due at 1.1,
            // so lateness does not pile up. After a long gap the present time wins, and missed
            // frames are not made up.
            device.dueAt = std::max(device.dueAt + device.period, clock->Now());
            if (!device.runtime->IsPaused()) device.runtime->Step();
            if (device.runtime->HasQuit()) device.Kill();
        }
    }
}

void Cluster::Run(double seconds) {
    Step(static_cast<int>(std::lround(seconds / options.frame)));
}

bool Cluster::RunUntil(const std::function<bool()>& done, double limit) {
    for (const double end = Now() + limit; !done(); Step()) {
        if (Now() >= end) return false;
    }
    return true;
}

}  // namespace platform::net
