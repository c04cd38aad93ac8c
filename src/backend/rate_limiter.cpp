#include "backend/rate_limiter.h"

#include <vector>

#include "backend/shared_rates.h"
#include "platform/net/transport/network.h"

namespace backend {

void RateLimiter::TakeUnlessLocal(const std::string& peer) {
    if (!net::IsLoopback(peer)) Take(peer);
}

void RateLimiter::GiveBack(const std::string& key) {
    if (const auto found = restedAt.find(key); found != restedAt.end()) found->second -= interval;
    const RateAttempt attempt{name, key, interval, Most()};
    if (shared) shared->GiveBack({&attempt, 1});
}

void RateLimiter::TakeAll(std::initializer_list<Attempt> attempts) {
    if (attempts.size() == 0) return;
    SharedRates* const shared = attempts.begin()->limiter->shared;
    const double now = attempts.begin()->limiter->Now();
    for (const auto& [limiter, key] : attempts) {
        limiter->ForgetRested(now);
        limiter->RefuseIfSpent(key, now);
    }
    if (!shared) {
        for (const auto& [limiter, key] : attempts) {
            double& rested = limiter->restedAt[key];
            rested = std::max(rested, now) + limiter->interval;
        }
        return;
    }

    std::vector<RateAttempt> wanted;
    for (const auto& [limiter, key] : attempts)
        wanted.push_back({limiter->name, key, limiter->interval, limiter->Most()});
    const std::vector<RateOutcome> outcomes = shared->Take(wanted, now);
    std::vector<RateAttempt> counted;
    const RateLimiter* refused = nullptr;
    for (std::size_t index = 0; index < outcomes.size(); ++index) {
        const auto& [limiter, key] = attempts.begin()[index];
        limiter->restedAt[key] = outcomes[index].restedAt;
        if (outcomes[index].taken) {
            counted.push_back(wanted[index]);
        } else if (!refused) {
            refused = limiter;
        }
    }
    if (!refused) return;
    for (std::size_t index = 0; index < outcomes.size(); ++index) {
        const auto& [limiter, key] = attempts.begin()[index];
        if (outcomes[index].taken) limiter->restedAt[key] -= limiter->interval;
    }
    shared->GiveBack(counted);
    throw Failure(ErrorCode::Throttled, refused->refusal);
}

// The shared counts take the calendar, which the nodes agree on; one node alone takes its clock, which never goes back.
double RateLimiter::Now() const {
    if (!shared) return clock->Now();
    return std::chrono::duration<double>(clock->Utc().time_since_epoch()).count();
}

void RateLimiter::RefuseIfSpent(const std::string& key, double now) {
    if (const auto found = restedAt.find(key); found != restedAt.end() && found->second - now > Most()) {
        throw Failure(ErrorCode::Throttled, refusal);
    }
}

void RateLimiter::ForgetRested(double now) {
    if (now < forgetAt) return;
    forgetAt = now + burst * interval;
    std::erase_if(restedAt, [now](const auto& entry) { return entry.second <= now; });
}

}  // namespace backend
