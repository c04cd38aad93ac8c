/*
 * Collects valid events in memory and sends them in batches from the Receive phase, at most every
 * two real seconds, and also when the game pauses. While the connection is down nothing leaves and
 * the events keep waiting.
 */
#include "platform/cloud/analytics.h"

#include "platform/engine/runtime.h"
#include "platform/engine/time.h"

namespace platform::cloud {
namespace {

constexpr double kFlushEvery = 2;
constexpr std::size_t kMaxWaiting = 500;

}  // namespace

Analytics& Analytics::Instance() {
    return Service<Analytics>();
}

Analytics::Analytics() {
    connection.Want();
    Runtime::Current().onPause.Subscribe(this, &Analytics::Flush);
}

void Analytics::LogEvent(std::string name, Json::Members parameters) {
    AnalyticsEvent event{std::move(name), UnixMilliseconds(Time::Utc()), std::move(parameters)};
    // The server would refuse the whole batch over it.
    if (!IsValidEvent(event)) return Log::Warning("The analytics event \"{}\" is nameless or too large", event.name);
    // With 500 already waiting, the new event is dropped and the older ones stay.
    if (waiting.size() < kMaxWaiting) waiting.push_back(std::move(event));
}

void Analytics::OnPhase(Phase phase) {
    if (phase == Phase::Receive && Time::Real() >= flushAt) Flush();
}

void Analytics::Flush() {
    if (!connection.IsConnected()) return;
    flushAt = Time::Real() + kFlushEvery;
    while (!waiting.empty()) {
        const auto end = waiting.begin() + std::min(waiting.size(), kMaxEventBatch);
        // No answer is awaited, so a batch that fails on the way is not sent again.
        connection.Send(method::kLogEvents, ToJson(std::vector(waiting.begin(), end)), nullptr);
        waiting.erase(waiting.begin(), end);
    }
}

}  // namespace platform::cloud
