// The one front through which the game logs analytics events. A headless device logs none.
#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"
#include "platform/engine/json.h"

namespace game::data {

// {{"reason", "timeout"}, {"round", 3}}. Numbers are sent as numbers, null is skipped, and the rest is sent as text.
using EventParameters = Json::Members;

class CoreAnalytic {
public:
    static constexpr std::size_t kMaxWaiting = 50;

    // Waits in a queue until the cloud is ready. The name becomes a preference key, which marks it as logged.
    static void LogEvent(const std::string& name, const EventParameters& parameters = {});
    // The same, unless this installation has logged that name before.
    static void LogFirstTimeEvent(const std::string& name, const EventParameters& parameters = {});

    // The band in which a duration is reported: 15, 30, 45, 60, 90 or 120.
    static int HelperRoundUpTimeBy15(int seconds);

    // Sees every event that a player's device logs, whether or not it can be sent.
    static Event<const std::string&, const EventParameters&>& OnLogged() { return Service<CoreAnalytic>().onLogged; }

private:
    void Enqueue(const std::string& name, const EventParameters& parameters);
    void SendWaiting();

    std::vector<std::pair<std::string, EventParameters>> queueData;
    Event<const std::string&, const EventParameters&> onLogged;
};

}  // namespace game::data
