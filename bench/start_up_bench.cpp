// From the start of the client's process to a home screen that answers, without a GPU and with an empty data folder.

#include <sys/resource.h>

#include "support/cloud_process.h"
#include "support/figures.h"

namespace {

// Counts only children that have ended and been waited for, so the difference around a run is that
// run's own. The back-end, still running during the first measurement, adds nothing to it.
double ChildrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + 1e-6 * time.tv_usec; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Measure(std::string_view backEnd, const platform::cloud::Endpoint& address) {
    // A new folder for each run, so the second start finds no progress kept by the first.
    const support::TempFolder folder;
    folder.Write("script", "scene 3_OfflineScene\ntap #PickGames\n");
    const std::vector<std::string> arguments{"--server", fmt::format("{}:{}", address.host, address.port), "--data",
                                             folder.Path() / "data", folder.Path() / "script"};
    const double cpuBefore = ChildrenCpuSeconds();
    const double seconds = bench::WallSeconds([&] {
        // A script that fails throws here, before any figure is printed.
        if (support::ChildProcess("romp-drive", arguments).Wait() != 0) throw std::runtime_error("no home screen");
    });
    bench::Report(fmt::format("From start to the home screen, with {}", backEnd), seconds, "s", bench::AtMost(2));
    bench::Report("Its processor time, over all threads", ChildrenCpuSeconds() - cpuBefore, "s");
}

}  // namespace

int main() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    support::CloudProcess cloud;
    Measure("a local back-end", cloud.Address());
    // The next run gets the same address, but the server behind it is gone.
    cloud.Kill();
    Measure("no back-end", cloud.Address());
}
