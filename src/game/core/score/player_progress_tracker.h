// The player's lifetime counts of series and wins, kept in the preferences.
#pragma once

#include "game/foundation/singleton.h"
#include "game/foundation/string_utils.h"

namespace game::core {

// From its first use on, it counts what the end board announces.
class PlayerProgressTracker : public Referable, public SingletonDataClass<PlayerProgressTracker> {
public:
    PlayerProgressTracker();

    static int GetWinCount() { return Get(StringUtils::PLAYERPREFS_WIN_COUNT); }
    static int GetNumRoundPlayed() { return Get(StringUtils::PLAYERPREFS_NUM_ROUND_PLAYED); }
    static int GetNumMultiplayerRound() { return Get(StringUtils::PLAYERPREFS_NUM_MULTIPLAYER_ROUND); }
    static void SetWinCount(int count) { Set(StringUtils::PLAYERPREFS_WIN_COUNT, count); }
    static void SetNumRoundPlayed(int count) { Set(StringUtils::PLAYERPREFS_NUM_ROUND_PLAYED, count); }
    static void SetNumMultiplayerRoundPlayed(int count) { Set(StringUtils::PLAYERPREFS_NUM_MULTIPLAYER_ROUND, count); }

    static void Win();
    static void CompleteGame() { SetNumRoundPlayed(GetNumRoundPlayed() + 1); }
    static void CompleteMultiplayerGame() { SetNumMultiplayerRoundPlayed(GetNumMultiplayerRound() + 1); }

private:
    static int Get(const char* key);
    static void Set(const char* key, int count);
};

}  // namespace game::core
