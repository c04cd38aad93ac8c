// Where the nodes that share a store count their limits together, so that a client who spreads its calls over
// several nodes gets no more than from one.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "backend/prelude.h"

namespace backend {

// For one key of one limit: the key is taken from unless it already owes more than `most` seconds, and then owes
// `step` more.
struct RateAttempt {
    std::string_view limit;
    std::string_view key;
    double step = 0;
    double most = 0;
};

struct RateOutcome {
    bool taken = false;
    double restedAt = 0;  // when the key has its whole burst again
};

// Times are seconds of the calendar, which the nodes' clocks agree on. Every call may throw a Storage failure.
class SharedRates {
public:
    virtual ~SharedRates() = default;

    // Each attempt on its own, all in one exchange with the server: an outcome for each, in their order.
    virtual std::vector<RateOutcome> Take(std::span<const RateAttempt> attempts, double now) = 0;
    // Takes each attempt's step back, for attempts that turned out not to count.
    virtual void GiveBack(std::span<const RateAttempt> attempts) = 0;
};

// The counts in a table of a PostgreSQL server's, on a connection of their own, each taking one statement that
// commits by itself and waits for no disk: a count lost with the server's crash only forgives a little early.
std::unique_ptr<SharedRates> OpenPostgresRates(const std::string& connection);

}  // namespace backend
