/*
 * Passes a player's events through one queue, so that those logged before the cloud is ready can
 * still be sent. Only LogEvent empties it, so waiting events leave with the first event logged
 * once FirebaseSDK is ready.
 */
#include "game/data/analytics/core_analytic.h"

#include "game/data/cloud/firebase_sdk.h"
#include "game/data/records/scalar_conversion.h"
#include "platform/cloud/analytics.h"
#include "platform/engine/preferences.h"

namespace game::data {

void CoreAnalytic::LogEvent(const std::string& name, const EventParameters& parameters) {
    // Set before the headless return, so LogFirstTimeEvent counts the name as logged there too.
    Preferences::Instance().SetInt(name, 1);
    if (Runtime::Current().Options().headless) return;
    CoreAnalytic& front = Service<CoreAnalytic>();
    front.Enqueue(name, parameters);
    if (FirebaseSDK::IsReady()) front.SendWaiting();
    front.onLogged(name, parameters);
}

void CoreAnalytic::LogFirstTimeEvent(const std::string& name, const EventParameters& parameters) {
    if (!Preferences::Instance().HasKey(name)) return LogEvent(name, parameters);
    Log::Info("Event {} log cancelled, this is first time event and had been logged already", name);
}

// Above 60 the bands widen and the result can be below the input: 16 gives 30, 61 to 75 give 60,
// 76 to 105 give 90, and anything longer gives 120.
int CoreAnalytic::HelperRoundUpTimeBy15(int seconds) {
    const int quarters = static_cast<int>(std::ceil(seconds / 15.f));
    if (quarters == 0) return 15;
    if (quarters <= 5) return 15 * std::min(quarters, 4);
    return quarters <= 7 ? 90 : 120;
}

void CoreAnalytic::Enqueue(const std::string& name, const EventParameters& parameters) {
    // When the queue is full the new event is dropped and the older ones stay.
    if (queueData.size() >= kMaxWaiting) return;
    EventParameters sent;
    for (const auto& [key, value] : parameters) {
        if (!key.empty() && !value.IsNull()) sent.emplace_back(key, value.IsNumber() ? value : Json(TextForm(value)));
    }
    queueData.emplace_back(name, std::move(sent));
}

void CoreAnalytic::SendWaiting() {
    for (auto& [name, parameters] : std::exchange(queueData, {})) {
        cloud::Analytics::Instance().LogEvent(std::move(name), std::move(parameters));
    }
}

}  // namespace game::data
