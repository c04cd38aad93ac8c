// Allows each key a burst of attempts, and then one more for every interval that passes.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "backend/limits.h"
#include "backend/prelude.h"
#include "platform/engine/clock.h"

namespace backend {

class RateLimiter {
public:
    RateLimiter(std::shared_ptr<const Clock> clock, int burst, double interval)
        : clock(std::move(clock)), burst(burst), interval(interval) {}
    // Its refusal says which limit was reached.
    RateLimiter(std::shared_ptr<const Clock> clock, Rate rate, std::string refusal)
        : clock(std::move(clock)), burst(rate.burst), interval(1 / rate.perSecond), refusal(std::move(refusal)) {}

    // Throws a Throttled failure when the key has none left.
    void Take(const std::string& key);
    // The same for an address, except that the server's own machine is not limited.
    void TakeUnlessLocal(const std::string& peer);
    // For an attempt that turned out not to count.
    void GiveBack(const std::string& key);

private:
    void ForgetRested();

    std::shared_ptr<const Clock> clock;
    int burst;
    double interval;
    std::string refusal = "Too many attempts. Please wait a little and try again.";
    std::unordered_map<std::string, double> restedAt;  // when a key has its whole burst again
    double forgetAt = 0;
};

}  // namespace backend
