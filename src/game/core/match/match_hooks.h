// What a match asks of the layers above the core, which fill these in as they start (the room's services do): the
// core includes no room, front end or devtools. A hook that nobody has set does nothing.
#pragma once

#include "game/core/match/listeners.h"
#include "game/data/analytics/core_analytic.h"

namespace game::core {

struct MatchHooks {
    static MatchHooks& Instance() { return Service<MatchHooks>(); }

    // The notices of who joined and who left, which a match makes on each client, and what is raised after each.
    Template notices;
    std::function<Event<>&(Object& notices)> afterEachNotice;

    // The curtain between scenes: drawn, and then `whenDrawn`; lifted by the server for all or by a client for itself;
    // still drawn.
    std::function<void(std::function<void()> whenDrawn)> drawCurtain;
    std::function<void(bool byServer)> liftCurtain;
    std::function<bool()> isCurtainDrawn;

    // The ready screen shows that this participant has loaded.
    std::function<void(PlayerId)> showLoaded;
    // A line of news in the waiting room, such as who has quit.
    std::function<void(const std::string&)> announce;
    // Asks the player whether to quit the match, and runs `leave` if so.
    std::function<void(std::function<void()> leave)> confirmQuit;
    // The developer's buttons, over a match's HUD.
    Template debugButtons;

    // The series that the match is a game of: this game's place in it, and what the analytics say of the series as
    // a game starts and as one is quit.
    std::function<int()> gameIndex;
    std::function<int()> gameCount;
    std::function<EventParameters(GameEnum)> seriesAtStart;
    std::function<EventParameters()> seriesAtQuit;
    // A game of training, which the back key may leave.
    std::function<bool()> isTraining;
    // This game has been played once more, which makes it less likely to be drawn again.
    std::function<void(GameEnum)> gamePlayed;
    // The end board has shown the series' standings on this device.
    std::function<void()> standingsShown;

    // The room's session: on to the series' next game; left, by the player's choice or not; dropping a connection
    // after this many real seconds of silence.
    std::function<void()> nextGame;
    std::function<void(bool byChoice)> leave;
    std::function<void(float seconds)> silenceLimit;
};

}  // namespace game::core
