// Allows each key a burst of attempts, and then one more for every interval that passes. When nodes share a store,
// they count together in it: see shared_rates.h.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>

#include "backend/hub.h"

namespace backend {

class RateLimiter {
public:
    // `name` tells its counts from those of the other limiters that nodes share.
    RateLimiter(const Hub& hub, std::string name, int burst, double interval)
        : clock(hub.clock), shared(hub.rates), name(std::move(name)), burst(burst), interval(interval) {}
    // Its refusal says which limit was reached.
    RateLimiter(const Hub& hub, std::string name, Rate rate, std::string refusal)
        : clock(hub.clock),
          shared(hub.rates),
          name(std::move(name)),
          burst(rate.burst),
          interval(1 / rate.perSecond),
          refusal(std::move(refusal)) {}

    // Throws a Throttled failure when the key has none left.
    void Take(const std::string& key) { TakeAll({{this, key}}); }
    // The same for an address, except that the server's own machine is not limited.
    void TakeUnlessLocal(const std::string& peer);
    // For an attempt that turned out not to count.
    void GiveBack(const std::string& key);

    struct Attempt {
        RateLimiter* limiter;
        const std::string& key;
    };
    // Takes from each of limiters that share a hub, or, when one has none left, from none and throws its failure.
    static void TakeAll(std::initializer_list<Attempt> attempts);

private:
    // Attempts that a node has taken from the shared counts ahead, for a key that it is asked for often: it spends
    // them without asking, and gives back what it has not spent when they lapse. So a busy key costs one exchange
    // with the server for many attempts, and a client that moves to another node gets no more than its limit, only
    // up to an eighth of its burst fewer until the lease lapses.
    struct Lease {
        int left = 0;
        int size = 0;  // how many it held when it was taken, and once it has lapsed, how many of them were spent
        double until = 0;
        double lastTaken = -1e300;
    };

    double Now() const;
    // At most this far ahead may a key rest for `count` more to be taken from it.
    double Most(int count = 1) const { return (burst - count) * interval + 1e-6; }
    void ForgetRested(double now);
    // Refuses what this node knows to be spent, which the shared counts can only confirm.
    void RefuseIfSpent(const std::string& key, double now);
    bool HasLeased(const std::string& key, double now) const;
    // How many to take at once for a key with that lease, none of it to be spent.
    int LeaseSize(const Lease& lease, double now) const;
    void GiveBackLapsed(double now);

    std::shared_ptr<const Clock> clock;
    SharedRates* shared;
    std::string name;
    int burst;
    double interval;
    std::string refusal = "Too many attempts. Please wait a little and try again.";
    // When a key has its whole burst again: what this node counted alone, or what the shared counts last said.
    std::unordered_map<std::string, double> restedAt;
    std::unordered_map<std::string, Lease> leases;
    double forgetAt = 0;
    double lapseAt = 0;
};

}  // namespace backend
