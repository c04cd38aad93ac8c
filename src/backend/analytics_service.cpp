/*
 * Takes batches of analytics events from the hub, limits and checks them, and appends them to the
 * store.
 */
#include "backend/analytics_service.h"

#include <algorithm>

namespace backend {

AnalyticsService::AnalyticsService(Hub& hub) : hub(hub) {
    hub.Handle(method::kLogEvents, std::bind_front(&AnalyticsService::Append, this));
}

Json AnalyticsService::Append(const Call& call) {
    batches.TakeUnlessLocal(call.peer);
    const auto events = call.Arguments<std::vector<AnalyticsEvent>>();
    if (events.size() > kMaxEventBatch || !std::ranges::all_of(events, IsValidEvent)) {
        throw Failure(ErrorCode::Invalid, "There are too many events, or one is nameless or too large.");
    }
    // The batch was checked whole, so nothing is stored of a refused one; its events share one
    // time.
    const std::int64_t now = UnixMilliseconds(hub.clock->Utc());
    for (const AnalyticsEvent& event : events) hub.store.AppendEvent(event, call.caller.userId, now);
    return {};
}

}  // namespace backend
