#include "backend/rate_limiter.h"

#include "platform/net/transport/network.h"

namespace backend {

void RateLimiter::Take(const std::string& key) {
    ForgetRested();
    const double now = clock->Now();
    double& rested = restedAt[key];
    const double owed = std::max(rested - now, 0.0);
    if (owed > (burst - 1) * interval + 1e-6) {
        throw Failure(ErrorCode::Throttled, refusal);
    }
    rested = now + owed + interval;
}

void RateLimiter::TakeUnlessLocal(const std::string& peer) {
    if (!net::IsLoopback(peer)) Take(peer);
}

void RateLimiter::GiveBack(const std::string& key) {
    if (const auto found = restedAt.find(key); found != restedAt.end()) found->second -= interval;
}

void RateLimiter::ForgetRested() {
    const double now = clock->Now();
    if (now < forgetAt) return;
    forgetAt = now + burst * interval;
    std::erase_if(restedAt, [now](const auto& entry) { return entry.second <= now; });
}

}  // namespace backend
