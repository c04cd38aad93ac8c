// The one object through which the game reads and changes the player's records. It saves each change, to the cloud
// unless a guest plays, and announces it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/records/player_data.h"
#include "game/data/records/player_unlocked_datas.h"

namespace game::data {

// A guest is told by an id that starts with this, wherever ids are compared: the back-end never gives one out.
inline constexpr std::string_view kGuestIdPrefix = "Guest";
// Stands for the user id while nobody is signed in. The file suffix and the friend filter rely on how it starts.
inline constexpr char kGuestUserId[] = "GuestWmtfBv6795";
static_assert(std::string_view(kGuestUserId).starts_with(kGuestIdPrefix));

inline bool IsGuestUserId(std::string_view userId) {
    return userId.starts_with(kGuestIdPrefix);
}

class FirebasePlayer : public Actor {
public:
    static FirebasePlayer& Instance() { return Service<FirebasePlayer>(); }

    std::string userId() const;
    // The guest's name or the account's.
    std::string DisplayName() const;

    // Loads the current user's records. False, with nothing written, when the cloud could not be read.
    Task<bool> Initialize(bool forceUpdateLocalData);
    // The live records are the current user's. Until then they are defaults or the last user's, and are never saved.
    bool IsLoaded() const { return recordsOwner == userId(); }

    // Before a guest signs in, so that the player can choose between the two afterwards.
    void BackUpGuestData();
    void TakePlayerDataFromGuestData();
    void TakePlayerDataFromOnline();
    void SwitchToGuestData();

    // These write to the cloud only.
    void SavePlayerData() const;
    void SavePlayerUnlockedData() const;
    void SavePlayerProcessData() const;
    // These write the local file too.
    void SaveCurrencyData() const;
    void SaveWholePlayer() const;

    int GetCurrCoin() const { return playerData->currencyData.coin; }
    int GetCurrDiamon() const { return playerData->currencyData.diamon; }
    int GetCurrStamina() const { return playerData->currencyData.stamina; }
    void SetCurrCoin(int coin);
    void SetCurrDiamon(int diamon);
    void SetCurrStamina(int stamina);
    void AddCoin(int numCoin);
    void AddDiamon(int numDiamon);
    void AddStamina(int numStamina);
    void AddMultipleCurrency(int numCoin, int numDiamon, int numStamina);
    // These stop at 0; callers check the balance first.
    void MinusCoin(int numCoin);
    void MinusDiamon(int numDiamon);
    void MinusStamina(int numStamina);

    int GetCurrentLevel() const { return playerData->playerProgressData.level; }
    float GetCurrentExpreience() const { return playerData->playerProgressData.experience; }
    int GetCurrentHighScore() const { return playerData->playerProgressData.highScore; }
    void AddExperience(float value);
    void SetLevel(int newLevel);
    void SetHighScore(int highScore);
    // The crowns won or lost in a series.
    void AddCrown(int number);
    UserRankingDTO GetUserRankingDTO() const;
    LeaderBoardCardData GetMyPlayerRankData() const;

    const std::string& GetAvatarID() const { return playerData->avatarID; }
    const std::vector<std::string>& GetEmotionsList() const { return playerData->playerEmoData.emotionEquipped; }
    bool IsSelectedSkin(std::string_view idSkin) const { return playerData->IsSelectingSkin(idSkin); }
    bool IsSelected(const ItemData& itemData) const;
    void SelectItem(const ItemData& itemData);
    // Saves nothing.
    void SelectSkin(std::string skinId) { playerData->SelectSkin(std::move(skinId)); }
    void SavePlayerAvatarData(std::string avatarId);
    void SaveListEmotionsData(std::vector<std::string> emotionsList);

    static bool ValidateItemId(const std::string& id);
    bool IsUnlock(const ItemData& data) const;
    bool IsUnlockSkin(std::string_view idSkin) const { return playerUnlockedDatas->IsUnlockedSkin(idSkin); }
    bool IsUnlockAllSkin() const;
    // A catalogue character that is not owned. Throws when IsUnlockAllSkin.
    ItemData GetRandomSkin() const;
    void UnlockSkin(const std::string& skinid);
    void UnlockSkinNotSelect(const std::string& skinid);
    void UnlockAvatar(AvatarId avatarId);
    void UnlockCostume(const ItemData& item);
    // The shop's buy button: pays for the item, unlocks it and selects it.
    bool TryUnlockAndSelect(const ItemData& itemData);
    int GetCountAdsWatchedSkin(const std::string& skinid) { return playerUnlockedDatas->GetCountAdsSkin(skinid); }
    // Saves nothing.
    void WatchAdsToGetSkin(const std::string& skinId) { playerUnlockedDatas->WatchAdsToGetSkin(skinId); }

    void RemoveAds();
    void AddFriend(const std::string& friendUserId);

    std::string email = "Default Email";
    // Never null, and replaced by every load: do not keep them. Once loaded, the first is also CoreData's local record.
    std::shared_ptr<PlayerData> playerData = std::make_shared<PlayerData>();
    std::shared_ptr<PlayerUnlockedDatas> playerUnlockedDatas = std::make_shared<PlayerUnlockedDatas>();
    // Null unless BackUpGuestData ran.
    std::shared_ptr<PlayerData> backupGuestPlayerData;
    std::shared_ptr<PlayerUnlockedDatas> backupGuestPlayerUnlockedDatas;

    Event<> onCurrencyDataChange;
    Event<> OnStaminaChange;
    Event<> OnSkinChange;
    Event<> OnSkinChangeTemporary;
    Event<> OnCostumeChange;
    Event<const std::string&> OnAvatarChange;
    // The records of the current user have been loaded.
    Event<> onRecordsLoaded;
    // The player chose another avatar, or the crown total changed.
    Event<const std::string&> onAvatarSaved;
    Event<int> onCrownChange;
    // A purchase failed, for want of this many.
    Event<int> onNotEnoughCoin;
    Event<int> onNotEnoughDiamon;
    // After a sign-out: the sign-in buttons come back, and the name and crowns are the guest's.
    Event<> onSwitchedToGuest;

private:
    Task<bool> LoadAccountRecords();
    void LoadGuestRecords();
    void KeepAsLocalRecords();
    bool MayWriteCloud() const;
    void SavePlayerFile() const;
    void SaveLocalFiles() const;
    void SaveUnlocks() const;
    void CommitCurrency() const;
    void CommitStamina() const;
    bool TryPay(const ItemData& item);
    std::vector<ItemData> LockedSkins() const;

    std::optional<std::string> recordsOwner;
};

}  // namespace game::data
