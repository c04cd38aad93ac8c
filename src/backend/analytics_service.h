// Appends the game's analytics events to the store's table of events.
#pragma once

#include "backend/hub.h"
#include "backend/rate_limiter.h"

namespace backend {

class AnalyticsService {
public:
    explicit AnalyticsService(Hub& hub);

private:
    Json Append(const Call& call);

    Hub& hub;
    RateLimiter batches{hub, "analytics.batches", 100, 0.2};
};

}  // namespace backend
