#include "backend/rate_limiter.h"

#include <map>

#include <gtest/gtest.h>

#include "backend/shared_rates.h"
#include "backend/store/sqlite_store.h"
#include "support/cloud_test.h"

namespace backend {
namespace {

// The shared counts of a node that has the server to itself, with a tally of what it was asked.
class CountingRates final : public SharedRates {
public:
    int exchanges = 0;
    double largestStep = 0;

    // Like the server's, it is asked nothing for nothing.
    std::vector<RateOutcome> Take(std::span<const RateAttempt> attempts, double now) override {
        if (attempts.empty()) return {};
        ++exchanges;
        std::vector<RateOutcome> outcomes;
        for (const RateAttempt& attempt : attempts) {
            largestStep = std::max(largestStep, attempt.step);
            double& rested = restedAt[std::string(attempt.key)];
            const bool taken = std::max(rested, now) - now <= attempt.most;
            if (taken) rested = std::max(rested, now) + attempt.step;
            outcomes.push_back({taken, rested});
        }
        return outcomes;
    }

    void GiveBack(std::span<const RateAttempt> attempts) override {
        if (attempts.empty()) return;
        ++exchanges;
        for (const RateAttempt& attempt : attempts) restedAt[std::string(attempt.key)] -= attempt.step;
    }

private:
    std::map<std::string, double> restedAt;
};

class SharedRateLimiter : public testing::Test {
protected:
    // Takes `count` for one key, `perSecond` of them a second; gives how many were refused.
    int TakeMany(RateLimiter& limiter, int count, double perSecond) {
        int refused = 0;
        for (int i = 0; i < count; ++i) {
            clock->Advance(1 / perSecond);
            try {
                limiter.Take("user");
            } catch (const Failure&) {
                ++refused;
            }
        }
        return refused;
    }

    support::TempFolder folder;
    std::unique_ptr<Store> store = OpenSqliteStore(folder.Path() / "store.db");
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    CountingRates rates;
    Hub hub{*store, clock, {}, &rates};
};

TEST_F(SharedRateLimiter, AKeySpentFastTakesAheadInLeasesThatGrowToAnEighthOfItsBurst) {
    struct Case {
        int burst;
        double perSecond;  // of the limit
        double takesPerSecond;
        double mostLeased;
        int mostExchanges;
    };
    // The last is a player who writes steadily under a generous limit: each lease lapses before it is spent, and the
    // next is as large as what was spent of it, rather than starting small again.
    for (const Case& each : {Case{100'000, 5'000, 4'500, 12'500, 40}, Case{100, 20, 18, 12, 240},
                             Case{16, 20, 18, 2, 1'001}, Case{100'000, 100'000, 50, 12'500, 50}}) {
        SCOPED_TRACE(each.takesPerSecond);
        rates = {};
        RateLimiter limiter(hub, "writes", each.burst, 1 / each.perSecond);
        EXPECT_EQ(TakeMany(limiter, 2'000, each.takesPerSecond), 0);
        EXPECT_LE(rates.largestStep * each.perSecond, each.mostLeased + 1e-6);
        EXPECT_LE(rates.exchanges, each.mostExchanges);
    }
}

TEST_F(SharedRateLimiter, LeasesNeverLetAKeyPastItsLimit) {
    RateLimiter limiter(hub, "writes", 100, 1.0 / 20);
    // Twice the limit for ten seconds: the burst and then twenty a second.
    const int refused = TakeMany(limiter, 400, 40);
    EXPECT_GE(400 - refused, 100 + 20 * 10 - 13);
    EXPECT_LE(400 - refused, 100 + 20 * 10 + 1);
}

}  // namespace
}  // namespace backend
