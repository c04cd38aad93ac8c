/*
 * Keeps three lifetime counts in the preferences, with no copy in memory. Constructing the
 * instance subscribes the handlers to the game's events, and each handler reads its count, adds
 * one and writes it back.
 */
#include "game/core/score/player_progress_tracker.h"

#include "game/data/analytics/game_event_tracker.h"
#include "platform/engine/preferences.h"

namespace game::core {

PlayerProgressTracker::PlayerProgressTracker() {
    // So that the three exist from the first start.
    SetWinCount(GetWinCount());
    // Writing back the value just read leaves an existing count unchanged.
    SetNumRoundPlayed(GetNumRoundPlayed());
    SetNumMultiplayerRoundPlayed(GetNumMultiplayerRound());

    Log::Info("register with event tracker");
    // Until the constructor has run, these events are not counted.
    GameEventTracker& events = GameEventTracker::Instance();
    events.OnPlayerCompleteGame.Subscribe(this, CompleteGame);
    events.OnPlayerCompleteMultiplayerGame.Subscribe(this, CompleteMultiplayerGame);
    events.OnPlayerWin.Subscribe(this, Win);
}

void PlayerProgressTracker::Win() {
    Log::Info("win count");
    SetWinCount(GetWinCount() + 1);
}

int PlayerProgressTracker::Get(const char* key) {
    return Preferences::Instance().GetInt(key);
}

void PlayerProgressTracker::Set(const char* key, int count) {
    Preferences::Instance().SetInt(key, count);
}

}  // namespace game::core
