// Holds the device's local records across scenes.
#pragma once

#include <memory>

#include "game/data/local/global_data.h"
#include "game/data/records/player_data.h"
#include "game/data/records/player_unlocked_datas.h"

namespace game::data {

// LOCAL is training, hosted on the phone.
BOOST_DEFINE_ENUM_CLASS(GameMode, LOCAL, MULTIPLAYER)

// How the player is playing right now. It is not stored.
struct RuntimeGameConfig {
    GameMode currGameMode = GameMode::LOCAL;
    std::string gameRoomId;  // the master server's id of the room last created or joined
};

class CoreData {
public:
    static CoreData& Instance() { return Service<CoreData>(); }

    // Reads the device settings, so that they hold from the first frame.
    CoreData();

    // Reads all three records from the current user's files, and makes those that are missing.
    void LoadLocalData();
    bool LoadedLocalData() const { return loadedLocalData; }
    void SaveAllData() const;
    // Deletes the files; the records in memory stay.
    void DeleteAllData(const std::optional<std::string>& userId = {}) const;
    void ForgetRecords();

    bool IsSelectingSkin(std::string_view skinId) const;
    bool IsSelectingAvatar(std::string_view avatarId) const;
    bool IsUnlockSkinLocal(std::string_view skinId) const;
    bool IsUnlockLocal(const ItemData& item) const;

    void ShowLogConsole(bool show);

    GlobalData globalData;
    // Null until loaded, and replaced by every load: do not keep them.
    std::shared_ptr<PlayerData> localPlayerData;
    std::shared_ptr<PlayerUnlockedDatas> localPlayerUnlockedDatas;
    RuntimeGameConfig gameConfig;
    Template logConsoleTemplate;  // empty in a program without a log console

private:
    void LoadPlayerRecords();
    const PlayerData& ChoosingPlayer() const;

    Ref<Object> logConsole;
    bool loadedLocalData = false;
};

// Whether a player with these records owns a character, an avatar or an emote. Throws on an outfit part.
bool Owns(const PlayerData& player, const PlayerUnlockedDatas& unlocks, const ItemData& item);

}  // namespace game::data
