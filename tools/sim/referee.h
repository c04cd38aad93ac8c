// Watches a party's series and says what was wrong with it.
#pragma once

#include "game/core/match/base_room_controller.h"
#include "sim/party.h"

namespace tools {

class Referee : public platform::Referable {
public:
    explicit Referee(Party& party);

    // Call it once a frame. In a match it holds every device to the mode's invariants: they agree with the server
    // on who is out and on what each holds, and nobody who is out moves or scores.
    void Watch();
    // When the series is over: every phone at the end board has the server's totals, and was paid once.
    void JudgeSeries();
    void Complain(std::string problem) { problems.push_back(std::move(problem)); }

    const std::vector<std::string>& Problems() const { return problems; }
    // Of the last series judged: the server's totals, then those of each remote phone at the end board.
    const std::vector<game::PointsMap>& Points() const { return points; }
    // Every series that the server started, in order: a replay's is drawn again.
    const std::vector<std::vector<std::string>>& Series() const { return series; }
    // Sums up where everybody was on every device, second by second, and what they scored.
    std::uint64_t Digest() const { return digest; }

private:
    struct Purse {
        int coins = 0;
        int payments = 0;
    };

    // A participant as one device has it.
    struct Sighting {
        bool isOut = false;
        std::string holds;
        bool isShown = false;  // its body
        platform::Vec3 position{0};
        int score = 0;
    };
    using Sightings = std::map<game::PlayerId, Sighting>;

    // What the referee remembers of one device's match.
    struct Watcher {
        platform::Ref<game::BaseRoomController> room;
        std::map<game::PlayerId, double> outSince;
        Sightings stilled;  // as they were once they had been out long enough to have settled
        std::map<game::PlayerId, double> disagreesSince;
        // A body that moved while it was shown, which is a fault unless it vanishes at once.
        struct Slid {
            double at = 0;
            std::string complaint;
        };
        std::map<game::PlayerId, Slid> slid;
    };

    // When a device stopped hearing the others, and when it will have heard what it missed.
    struct Hearing {
        std::optional<double> deafSince;
        double caughtUpAt = 0;
    };

    void WatchServer();
    void WatchMatches();
    Sightings Look(Watcher& watcher);
    void HoldStill(const Device& device, Watcher& watcher, const Sightings& seen,
                   const std::set<game::PlayerId>& arriving);
    void CompareWithServer(const Device& device, Watcher& watcher, const Sightings& seen, const Sightings& server);
    bool IsListening(const Device& device) const;
    bool IsCatchingUp(const Device& device);
    double TimeToAgree() const;
    void Mix(std::int64_t value);

    Party& party;
    std::vector<Purse> purses;
    // A room server returns to its waiting room, and forgets the series, as soon as the phones have hung up.
    game::PointsMap serverTotals;
    int gamesScored = 0;
    bool isInSeries = false;
    double nextSampleAt = 0;
    std::map<const Device*, Watcher> watchers;
    std::map<const Device*, Hearing> hearings;

    std::vector<game::PointsMap> points;
    std::vector<std::vector<std::string>> series;
    std::vector<std::string> problems;
    std::uint64_t digest = 0xCBF29CE484222325;
};

}  // namespace tools
