// What a server keeps of one peer's refused messages, so that a peer that keeps sending them costs a few lines of log
// and then its connection, while a client that is sometimes out of step costs nothing.
#pragma once

#include <algorithm>

#include "platform/engine/time.h"

namespace platform::net {

class Refusals {
public:
    // Of a burst this many have their lines; after it, one line every two seconds at most.
    static constexpr double kLoggedInABurst = 5;
    // A peer is dropped at this many refusals, of which one is forgiven every two seconds.
    static constexpr double kMost = 20;
    static constexpr double kForgivenASecond = 0.5;

    // Counts one. False when its line is to be left out of the log.
    bool Count() {
        Forgive();
        ++score;
        return TakeLine();
    }
    // For what may be no fault of the peer's: it costs a line, and never the connection.
    bool Overlook() {
        Forgive();
        return TakeLine();
    }
    bool Exhausted() const { return score >= kMost; }

private:
    void Forgive() {
        const double now = Time::Real();
        const double forgiven = (now - lastAt) * kForgivenASecond;
        score = std::max(0.0, score - forgiven);
        lines = std::max(0.0, lines - forgiven);
        lastAt = now;
    }

    bool TakeLine() {
        if (lines + 1 > kLoggedInABurst) return false;
        ++lines;
        return true;
    }

    double score = 0;
    double lines = 0;
    double lastAt = 0;
};

}  // namespace platform::net
