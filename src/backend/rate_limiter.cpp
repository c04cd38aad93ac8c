#include "backend/rate_limiter.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "backend/shared_rates.h"
#include "platform/net/transport/network.h"

namespace backend {

void RateLimiter::TakeUnlessLocal(const std::string& peer) {
    if (!net::IsLoopback(peer)) Take(peer);
}

namespace {

// A key asked for again within this many seconds is busy, and its lease lasts as long.
constexpr double kBusyWithin = 0.25;
constexpr double kLeaseLife = 1;
// A busy key's first lease. One that is spent before it lapses is followed by one twice as large, up to an eighth
// of the burst, so that a client who moves loses little of its limit meanwhile, and a key that a user spends fast
// costs few exchanges. One that lapses is followed by one as large as what was spent of it, so that a key spent
// steadily costs about one exchange for each lease's life, rather than starting small again each time.
constexpr int kFirstLease = 8;
constexpr int kShareOfBurst = 8;

}  // namespace

void RateLimiter::GiveBack(const std::string& key) {
    if (const auto found = restedAt.find(key); found != restedAt.end()) found->second -= interval;
    if (!shared) return;
    if (HasLeased(key, Now())) {
        ++leases[key].left;
        return;
    }
    const RateAttempt attempt{name, key, interval, Most()};
    shared->GiveBack({&attempt, 1});
}

void RateLimiter::TakeAll(std::initializer_list<Attempt> attempts) {
    if (attempts.size() == 0) return;
    SharedRates* const shared = attempts.begin()->limiter->shared;
    const double now = attempts.begin()->limiter->Now();
    for (const auto& [limiter, key] : attempts) {
        limiter->ForgetRested(now);
        if (!limiter->HasLeased(key, now)) limiter->RefuseIfSpent(key, now);
    }
    if (!shared) {
        for (const auto& [limiter, key] : attempts) {
            double& rested = limiter->restedAt[key];
            rested = std::max(rested, now) + limiter->interval;
        }
        return;
    }

    // What a lease holds is spent at once; the others are asked for together, a lease of several for a busy key.
    struct Asked {
        RateLimiter* limiter;
        const std::string& key;
        int count;
    };
    std::vector<Asked> asked;
    std::vector<Attempt> spent;
    std::vector<RateAttempt> lapsed;  // of the keys asked for anew before the sweep of their limiter came
    for (const auto& [limiter, key] : attempts) {
        limiter->GiveBackLapsed(now);
        Lease& lease = limiter->leases[key];
        if (limiter->HasLeased(key, now)) {
            --lease.left;
            spent.push_back({limiter, key});
        } else {
            if (lease.left > 0) {
                lease.size -= lease.left;
                lapsed.push_back({limiter->name, key, std::exchange(lease.left, 0) * limiter->interval, 0});
            }
            asked.push_back({limiter, key, limiter->LeaseSize(lease, now)});
        }
        lease.lastTaken = now;
    }
    if (!lapsed.empty()) shared->GiveBack(lapsed);
    const auto ask = [&] {
        std::vector<RateAttempt> wanted;
        for (const Asked& each : asked) {
            const RateLimiter& limiter = *each.limiter;
            wanted.push_back({limiter.name, each.key, each.count * limiter.interval, limiter.Most(each.count)});
        }
        return shared->Take(wanted, now);
    };
    std::vector<RateOutcome> outcomes = ask();
    // Near its limit a key may have room for one and not for a lease.
    if (std::ranges::any_of(std::views::iota(std::size_t{0}, asked.size()),
                            [&](std::size_t index) { return !outcomes[index].taken && asked[index].count > 1; })) {
        std::vector<RateAttempt> counted;
        for (std::size_t index = 0; index < asked.size(); ++index) {
            const Asked& each = asked[index];
            if (outcomes[index].taken)
                counted.push_back({each.limiter->name, each.key, each.count * each.limiter->interval, 0});
        }
        shared->GiveBack(counted);
        for (Asked& each : asked) each.count = 1;
        outcomes = ask();
    }

    const RateLimiter* refused = nullptr;
    for (std::size_t index = 0; index < asked.size(); ++index) {
        asked[index].limiter->restedAt[asked[index].key] = outcomes[index].restedAt;
        if (!outcomes[index].taken && !refused) refused = asked[index].limiter;
    }
    if (!refused) {
        for (const Asked& each : asked) {
            Lease& lease = each.limiter->leases[each.key];
            lease.left = each.count - 1;
            lease.size = each.count;
            lease.until = now + kLeaseLife;
        }
        return;
    }
    for (const auto& [limiter, key] : spent) ++limiter->leases[key].left;
    std::vector<RateAttempt> counted;
    for (std::size_t index = 0; index < asked.size(); ++index) {
        const Asked& each = asked[index];
        if (!outcomes[index].taken) continue;
        each.limiter->restedAt[each.key] -= each.count * each.limiter->interval;
        counted.push_back({each.limiter->name, each.key, each.count * each.limiter->interval, 0});
    }
    shared->GiveBack(counted);
    throw Failure(ErrorCode::Throttled, refused->refusal);
}

bool RateLimiter::HasLeased(const std::string& key, double now) const {
    const auto found = leases.find(key);
    return found != leases.end() && found->second.left > 0 && now < found->second.until;
}

int RateLimiter::LeaseSize(const Lease& lease, double now) const {
    if (now - lease.lastTaken > kBusyWithin) return 1;
    const bool spentInTime = lease.left == 0 && now < lease.until;
    const int wanted = std::max(kFirstLease, spentInTime ? 2 * lease.size : lease.size);
    return std::clamp(wanted, 1, std::max(burst / kShareOfBurst, 1));
}

// In one exchange for all the keys of this limiter whose leases have lapsed since the last time.
void RateLimiter::GiveBackLapsed(double now) {
    if (now < lapseAt) return;
    lapseAt = now + kLeaseLife;
    std::vector<RateAttempt> unspent;
    for (auto& [key, lease] : leases) {
        if (now < lease.until || lease.left == 0) continue;
        lease.size -= lease.left;
        unspent.push_back({name, key, std::exchange(lease.left, 0) * interval, 0});
    }
    if (!unspent.empty()) shared->GiveBack(unspent);
    std::erase_if(leases, [now](const auto& entry) {
        return entry.second.left == 0 && now - entry.second.lastTaken > kBusyWithin;
    });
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
