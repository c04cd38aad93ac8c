/*
 * Notes in the preferences whose files are in use, and deletes record files by name.
 */
#include "game/data/local/player_files.h"

#include "game/data/account/firebase_player.h"
#include "game/foundation/string_utils.h"
#include "platform/engine/preferences.h"

namespace game::data {

void RememberCurrentUser() {
    Preferences& preferences = Preferences::Instance();
    const std::string suffix = FileHelper::SuffixOf(FirebasePlayer::Instance().userId());
    // SavePlayerFile comes here after each save, so an unchanged suffix returns before the
    // preferences are written again.
    if (preferences.GetString(StringUtils::PLAYERPREFS_USERID) == suffix) return;
    preferences.SetString(StringUtils::PLAYERPREFS_USERID, suffix);
    preferences.Save();
}

void DeleteRecordFile(const std::string& fileName) {
    Log::Error("Delete file {}", fileName);
    FileHelper::DeleteFile(fileName);
}

}  // namespace game::data
