// Sends analytics events to the back-end in batches. They are best effort: a long time offline or a crash loses some.
#pragma once

#include <string>
#include <vector>

#include "platform/cloud/connection.h"
#include "platform/cloud/protocol/messages.h"

namespace platform::cloud {

class Analytics final : public System {
public:
    static Analytics& Instance();

    Analytics();

    // Parameters are numbers and texts.
    void LogEvent(std::string name, Json::Members parameters = {});

    void OnPhase(Phase phase) override;

private:
    void Flush();

    Connection& connection = Connection::Instance();
    std::vector<AnalyticsEvent> waiting;
    double flushAt = 0;
};

}  // namespace platform::cloud
