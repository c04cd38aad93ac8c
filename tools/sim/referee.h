// Watches a party's series and says what was wrong with it.
#pragma once

#include "sim/party.h"

namespace tools {

class Referee : public platform::Referable {
public:
    explicit Referee(Party& party);

    // Call it once a frame.
    void Watch();
    // When the series is over: every phone at the end board has the server's totals, and was paid once.
    void JudgeSeries();
    void Complain(std::string problem) { problems.push_back(std::move(problem)); }

    const std::vector<std::string>& Problems() const { return problems; }
    // Of the last series judged: the server's totals, then those of each remote phone at the end board.
    const std::vector<game::PointsMap>& Points() const { return points; }
    // Sums up where everybody was, second by second, and what they scored.
    std::uint64_t Digest() const { return digest; }

private:
    struct Purse {
        int coins = 0;
        int payments = 0;
    };

    void WatchServer();
    void Mix(std::int64_t value);

    Party& party;
    std::vector<Purse> purses;
    // A room server returns to its waiting room, and forgets the series, as soon as the phones have hung up.
    game::PointsMap serverTotals;
    int gamesScored = 0;
    double nextSampleAt = 0;

    std::vector<game::PointsMap> points;
    std::vector<std::string> problems;
    std::uint64_t digest = 0xCBF29CE484222325;
};

}  // namespace tools
