// What a match asks of the layers above the core, which fill these in as they start (the room's services do): the
// core includes no room, front end or devtools. A hook that nobody has set does nothing.
#pragma once

#include "game/core/match/game_enum.h"
#include "game/core/match/listeners.h"
#include "game/core/players/bot_data.h"
#include "game/data/analytics/core_analytic.h"
#include "platform/net/session/network_connection.h"

namespace game::core {

class BasePlayerController;

// Who sits in a seat of the room, as the character that stands for them in a match takes it over.
struct Seat {
    std::string name;
    PlayerId id = 0;
    std::string avatar;
};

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
    // a game starts, as one is quit or the series ends, and as the leaderboard shows a game's places.
    std::function<int()> gameIndex;
    std::function<int()> gameCount;
    // The leaderboard has shown this game: from then on the index is the number, from 1, of the game just played.
    std::function<void()> advanceGame;
    std::function<EventParameters(GameEnum)> seriesAtStart;
    std::function<EventParameters()> seriesAtEnd;
    std::function<EventParameters(GameEnum, int place)> seriesAtRoundEnd;
    // A game of training, which the back key may leave.
    std::function<bool()> isTraining;
    // This game has been played once more, which makes it less likely to be drawn again.
    std::function<void(GameEnum)> gamePlayed;
    // A game has ended on a player's device, with these people in it (bots too): the friends to suggest.
    std::function<void(const std::vector<Ref<BasePlayerController>>&)> metPlayers;
    // The end board has shown the series' standings on this device.
    std::function<void()> standingsShown;
    // The ads: one more series has ended, and tells whether it has earned an interstitial; how long the end board
    // shows before it; and the interstitial itself.
    std::function<bool()> countSeries;
    std::function<float()> interstitialDelay;
    std::function<void()> showInterstitial;

    // The room's session: on to the series' next game; left, by the player's choice or not; dropping a connection
    // after this many real seconds of silence.
    std::function<void()> nextGame;
    std::function<void(bool byChoice)> leave;
    std::function<void(float seconds)> silenceLimit;
    // From the end board: back to the waiting room for another series, or home by the player's choice.
    std::function<void()> replay;
    std::function<void()> goHome;

    // The room's seats: on the server, a connection's; this device's own. Absent when there is none.
    std::function<std::optional<Seat>(const NetworkConnection&)> seatOf;
    std::function<std::optional<Seat>()> ownSeat;
    // On the server: the seat of one who has gone is freed.
    std::function<void(PlayerId)> freeSeat;
    // On the server: the room's bots, and the template of their characters in the game being played (empty when it
    // has none).
    std::function<std::vector<BotData>()> bots;
    std::function<Template()> botTemplate;
};

}  // namespace game::core
