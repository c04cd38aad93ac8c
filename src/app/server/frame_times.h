// How long a server's frames have taken, in constant memory.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace app {

class FrameTimes {
public:
    void Add(double milliseconds) {
        ++counts[std::min(static_cast<std::size_t>(milliseconds / kStep), counts.size() - 1)];
        ++total;
    }

    std::uint64_t Count() const { return total; }

    // The milliseconds within which that share of the frames ended, rounded up.
    double Percentile(double share) const {
        std::size_t step = 0;
        for (std::uint64_t seen = 0; step < counts.size() && seen < share * total;) seen += counts[step++];
        return step * kStep;
    }

private:
    static constexpr double kStep = 0.25;

    std::array<std::uint64_t, 400> counts{};  // the last also holds everything longer
    std::uint64_t total = 0;
};

}  // namespace app
