// What benchmark programs measure with. Each prints rows of "figure | measured | target" for scripts/bench to gather.
#pragma once

#include <functional>
#include <string_view>

namespace bench {

struct Target {
    enum class Kind { None, AtMost, AtLeast, Between };

    Kind kind = Kind::None;
    double value = 0;
    double upTo = 0;  // the top of a range that starts at `value`
};

inline Target AtMost(double value) {
    return {Target::Kind::AtMost, value};
}
inline Target AtLeast(double value) {
    return {Target::Kind::AtLeast, value};
}
inline Target Between(double least, double most) {
    return {Target::Kind::Between, least, most};
}

// Report("A frame", 0.04, "ms", AtMost(0.15)) prints "A frame | 0.04 ms | at most 0.15 ms". A miss is marked.
void Report(std::string_view figure, double measured, std::string_view unit, Target target = {});

// Processor time of this process, which other programs on a busy machine disturb less than they do the clock.
double CpuSeconds();
// The processor time of one call: the median of several batches of `calls`, after one to warm up.
double CpuSecondsEach(int calls, const std::function<void()>& call);
// The time that one call takes on the clock.
double WallSeconds(const std::function<void()>& call);

struct Memory {
    double residentMiB = 0;
    double privateMiB = 0;  // what it has written to, and so can share with no other process
};

// Of this process, unless another's id is given.
Memory MemoryInUse(int processId = 0);

}  // namespace bench
