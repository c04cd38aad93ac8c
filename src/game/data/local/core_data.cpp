/*
 * Keeps the device settings, the player's record and the unlock record in memory, and loads, saves
 * and deletes their files. The constructor reads only the settings; LoadLocalData reads them again
 * together with the two player records, which are null until then. Questions about the player's
 * choices turn to FirebasePlayer's record while the local one is null.
 */
#include "game/data/local/core_data.h"

#include "game/data/account/firebase_player.h"
#include "game/data/config/config_records.h"
#include "game/data/local/player_files.h"

namespace game::data {
namespace {

// A disk that cannot be read or written costs the player what is on it, not the game itself.
template <class Action>
void TryFiles(Action action) {
    // Only std::system_error, which includes the file-system library's errors, is caught; other
    // exceptions reach the caller. When a load throws, the assignment in the action does not
    // happen and the old value stays.
    try {
        action();
    } catch (const std::system_error& error) {
        Log::Error("Exception while loading local player data {}", error.what());
    }
}

}  // namespace

CoreData::CoreData() {
    TryFiles([this] { globalData = GlobalData::Load(); });
}

void CoreData::LoadLocalData() {
    RememberCurrentUser();
    TryFiles([this] { globalData = GlobalData::Load(); });
    LoadPlayerRecords();
    loadedLocalData = true;
    Log::Info("Show log view: {}", globalData.isEnableLogViewer);
    ShowLogConsole(globalData.isEnableLogViewer);
}

void CoreData::LoadPlayerRecords() {
    localPlayerData = PlayerData::LoadLocal();
    if (localPlayerData) {
        Log::Info("Local data loaded");
    } else {
        Log::Info("Doesn't have file data for this account");
        // The amount comes from the configuration as it stands now, so a first load that runs
        // before the remote values arrive gives the built-in amount.
        localPlayerData = std::make_shared<PlayerData>(StaminaConfigData::Current().startingStamina);
        TryFiles([this] { localPlayerData->Save(); });
    }

    localPlayerUnlockedDatas = PlayerUnlockedDatas::LoadLocal();
    if (!localPlayerUnlockedDatas) {
        Log::Info("This account has no unlock file yet");
        localPlayerUnlockedDatas = std::make_shared<PlayerUnlockedDatas>();
        TryFiles([this] { localPlayerUnlockedDatas->Save(); });
    }
}

// There is no TryFiles here: a write error reaches the caller, and the records after it are not
// written.
void CoreData::SaveAllData() const {
    if (localPlayerData) localPlayerData->Save();
    globalData.Save();
    if (localPlayerUnlockedDatas) localPlayerUnlockedDatas->Save();
}

// The id only picks the player's files; the device settings are deleted whichever id is given.
void CoreData::DeleteAllData(const std::optional<std::string>& userId) const {
    GlobalData::DeleteSaveDataFile();
    PlayerData::DeletePlayerDataFile(userId);
    PlayerUnlockedDatas::DeletePlayerDataFile(userId);
}

// The files stay. Until the next load, ChoosingPlayer answers from FirebasePlayer's record, and
// the local unlock questions answer false.
void CoreData::ForgetRecords() {
    globalData = {};
    localPlayerData = nullptr;
    localPlayerUnlockedDatas = nullptr;
}

// The reference points into a record that the next load replaces, so use it at once and do not
// store it.
const PlayerData& CoreData::ChoosingPlayer() const {
    return localPlayerData ? *localPlayerData : *FirebasePlayer::Instance().playerData;
}

bool CoreData::IsSelectingSkin(std::string_view skinId) const {
    return ChoosingPlayer().IsSelectingSkin(skinId);
}

bool CoreData::IsSelectingAvatar(std::string_view avatarId) const {
    return ChoosingPlayer().avatarID == avatarId;
}

bool CoreData::IsUnlockSkinLocal(std::string_view skinId) const {
    return localPlayerUnlockedDatas && localPlayerUnlockedDatas->IsUnlockedSkin(skinId);
}

bool CoreData::IsUnlockLocal(const ItemData& item) const {
    return localPlayerUnlockedDatas && Owns(ChoosingPlayer(), *localPlayerUnlockedDatas, item);
}

void CoreData::ShowLogConsole(bool show) {
    if (show && !logConsole && logConsoleTemplate) {
        logConsole = Instantiate(logConsoleTemplate);
        logConsole->KeepAcrossScenes();
    } else if (!show && logConsole) {
        // The member is emptied before the object is destroyed, so it does not refer to a dead
        // console, and the next show makes a new one.
        std::exchange(logConsole, nullptr)->Destroy();
    }
}

bool Owns(const PlayerData& player, const PlayerUnlockedDatas& unlocks, const ItemData& item) {
    const ItemType type = item.GetItemType();
    if (type == ItemType::CHARACTER) return unlocks.IsUnlockedSkin(item.id);
    if (type == ItemType::AVATAR) return true;
    // What is neither a character nor an avatar is looked up as an emote. An equipped emote counts
    // as owned even without an entry among the unlocks.
    return unlocks.IsUnlockedEmotion(item.id) || std::ranges::count(player.playerEmoData.emotionEquipped, item.id) > 0;
}

}  // namespace game::data
