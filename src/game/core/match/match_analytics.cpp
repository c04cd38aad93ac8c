/*
 * Logs a match's start, end and quitting, combining each mode's names from ModeEvents with the
 * series' index and parameters from MatchHooks. SessionStarted stores the start time in
 * Preferences, and FireEventQuitGame reads it back to log how long the player stayed.
 * SessionStarted also opens a game in GameFlowEventHelper, which SessionEnded or FireEventQuitGame
 * ends.
 */
#include "game/core/match/match_analytics.h"

#include "game/core/match/global_game_manager.h"
#include "game/core/match/match_hooks.h"
#include "game/core/match/mode_events.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/analytics/game_flow_event_helper.h"
#include "game/foundation/string_extensions.h"
#include "platform/engine/preferences.h"
#include "platform/net/net.h"

namespace game::core {
namespace {

constexpr const char* kStartedAt = "gameSessionStart";

int SecondsPlayed() {
    const UtcTime start =
        StringExtensions::ConvertToDateTime(Preferences::Instance().GetString(kStartedAt), Time::Utc());
    // Floored to whole seconds, so 59.9 gives 59.
    return static_cast<int>(std::chrono::floor<std::chrono::seconds>(Time::Utc() - start).count());
}

}  // namespace

void MatchAnalytics::SessionStarted(GameEnum game) {
    // Stamped before the client check, so the start is stored even where no client is active and
    // nothing is logged.
    Preferences::Instance().SetString(kStartedAt, StringExtensions::FormatDateTime(Time::Utc()));
    if (!NetworkClient::Active()) return;

    const MatchHooks& series = MatchHooks::Instance();
    // With the hooks unset the index is 0 and the parameters are empty, and the events are logged
    // all the same.
    const int index = series.gameIndex ? series.gameIndex() : 0;
    const EventParameters parameters = series.seriesAtStart ? series.seriesAtStart(game) : EventParameters{};
    CoreAnalytic::LogEvent(fmt::format("round_start_{}", index), parameters);
    CoreAnalytic::LogFirstTimeEvent(fmt::format("first_round_start_{}", index), parameters);
    if (const char* event = ModeEvents::Of(game).start) CoreAnalytic::LogEvent(event);
    GameFlowEventHelper::Instance().StartGame(game, index);
}

void MatchAnalytics::SessionEnded(GameEnum game) {
    if (!NetworkClient::Active()) return;
    CoreAnalytic::LogFirstTimeEvent(ModeEvents::Of(game).firstPass);
    if (const char* event = ModeEvents::Of(game).end) CoreAnalytic::LogEvent(event);
    GameFlowEventHelper::Instance().EndGame();
}

void MatchAnalytics::FireEventQuitGame(GameEnum gameCalled) {
    // Until hasStartGame is set, the stored stamp may be an earlier match's, so the time is given
    // as 0.
    const double time =
        GlobalGameManager::Instance().hasStartGame ? CoreAnalytic::HelperRoundUpTimeBy15(SecondsPlayed()) : 0;
    CoreAnalytic::LogEvent(ModeEvents::Of(gameCalled).quit, {{"time", time}});

    const MatchHooks& series = MatchHooks::Instance();
    CoreAnalytic::LogEvent(fmt::format("game_quit_{}", series.gameIndex ? series.gameIndex() : 0),
                           series.seriesAtEnd ? series.seriesAtEnd() : EventParameters{});
    // Or its milestones would go on being logged from the home screen.
    GameFlowEventHelper::Instance().EndGame();
}

}  // namespace game::core
