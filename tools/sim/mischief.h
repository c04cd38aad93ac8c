// What goes wrong during a series, drawn from its seed.
#pragma once

#include "sim/party.h"

namespace tools {

BOOST_DEFINE_ENUM_CLASS(Mishap, Leave, Stall, Pause, LoseLink, Kill, KillServer)

class Mischief {
public:
    Mischief(Party& party, std::uint64_t seed, bool withReplay);

    // Call it once a frame.
    void Advance();
    // Nothing that has begun is still to be undone.
    bool IsCalm() const { return party.Now() >= calmAt; }
    // What has happened so far, for a failure's report.
    const std::vector<std::string>& Story() const { return story; }

private:
    struct Plan {
        Mishap mishap;
        int victim;
        Stage stage;
        int visit;  // which of the victim's visits to that stage, from 1
        double delay;
        double length;

        int visits = 0;
        bool isThere = false;
        std::optional<double> strikeAt;
        std::optional<double> undoAt;
    };

    void Watch(Plan& plan);
    void Strike(Plan& plan);
    void Undo(Plan& plan);

    Party& party;
    std::vector<Plan> plans;
    std::vector<std::string> story;
    double calmAt = 0;
};

}  // namespace tools
