// One seed's run: a whole series, played, watched and judged.
#pragma once

#include "sim/party.h"

namespace tools {

struct Verdict {
    std::vector<std::string> problems;  // none when all was well
    std::vector<std::string> mishaps;
    std::vector<game::PointsMap> points;
    std::vector<std::vector<std::string>> series;  // as the server played them
    double seconds = 0;
    std::uint64_t digest = 0;
};

// With `faults`, things go wrong on the way, and every second seed plays the series again.
Verdict Simulate(const PartyOptions& options, bool faults);

}  // namespace tools
