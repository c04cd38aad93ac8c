/*
 * Prints benchmark rows and takes the measurements behind them: processor time, clock time and
 * memory. Report formats its numbers through Amount and only marks a missed target, without
 * failing the program. The per-call timers run the given function themselves, while MemoryInUse
 * reads what Linux reports for a process.
 */
#include "support/figures.h"

#include <ctime>
#include <fstream>

namespace bench {
namespace {

// Three significant digits below 1000 and whole numbers from there on, where the short form would
// turn 1234 into 1.23e+03.
std::string Amount(double value, std::string_view unit) {
    const std::string number = std::abs(value) < 1000 ? fmt::format("{:.3g}", value) : fmt::format("{:.0f}", value);
    return unit.empty() ? number : fmt::format("{} {}", number, unit);
}

}  // namespace

void Report(std::string_view figure, double measured, std::string_view unit, Target target) {
    std::string goal = "-";
    if (target.kind == Target::Kind::Between) {
        const bool met = measured >= target.value && measured <= target.upTo;
        goal = fmt::format("between {} and {}{}", Amount(target.value, ""), Amount(target.upTo, unit),
                           met ? "" : "  MISSED");
    } else if (target.kind != Target::Kind::None) {
        const bool most = target.kind == Target::Kind::AtMost;
        const bool met = most ? measured <= target.value : measured >= target.value;
        goal = fmt::format("at {} {}{}", most ? "most" : "least", Amount(target.value, unit), met ? "" : "  MISSED");
    }
    fmt::print("{} | {} | {}\n", figure, Amount(measured, unit), goal);
    // Piped output is buffered, so the flush lets each row through as soon as it is measured.
    std::fflush(stdout);
}

double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Needs `calls` of at least 1, as each batch is divided by it. The first batch is thrown away, and
// of the next five the sorted middle one, index 2, is returned, so one disturbed batch hardly
// matters.
double CpuSecondsEach(int calls, const std::function<void()>& call) {
    const auto runBatch = [&] {
        const double start = CpuSeconds();
        for (int i = 0; i < calls; ++i) call();
        return (CpuSeconds() - start) / calls;
    };
    runBatch();
    std::array<double, 5> batches;
    std::ranges::generate(batches, runBatch);
    std::ranges::sort(batches);
    return batches[batches.size() / 2];
}

double WallSeconds(const std::function<void()>& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Memory MemoryInUse(int processId) {
    const std::string path = fmt::format("/proc/{}/smaps_rollup", processId ? std::to_string(processId) : "self");
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);

    Memory memory;
    for (std::string word; file >> word;) {
        double kibibytes = 0;
        // The file gives kibibytes after each label, so 2048 becomes 2 MiB. Other words are passed
        // over, and a label that never comes leaves its field at 0.
        if (word == "Rss:" && file >> kibibytes) memory.residentMiB = kibibytes / 1024;
        if (word == "Anonymous:" && file >> kibibytes) memory.privateMiB = kibibytes / 1024;
    }
    return memory;
}

}  // namespace bench
