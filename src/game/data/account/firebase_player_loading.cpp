// How FirebasePlayer's records are loaded, replaced and saved.
#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/cloud/user_database.h"
#include "game/data/local/core_data.h"
#include "game/data/local/player_files.h"
#include "game/kit/loading_events.h"

namespace game::data {
namespace {

// Selected by TakePlayerDataFromGuestData and SwitchToGuestData in place of whatever skin the
// guest record had.
constexpr char kStarterSkin[] = "0";

bool IsGuest() {
    return AuthenticationManager::Instance().IsGuest();
}

// What a player looks like is chosen on the device, and wins over what the cloud remembers.
void TakeDeviceChoices(PlayerData& player) {
    const std::shared_ptr<PlayerData> local = PlayerData::LoadLocal();
    // Without a local file, as on a new device, the look stored in the cloud stands.
    if (!local) return;
    player.playerEmoData = local->playerEmoData;
    player.avatarID = local->avatarID;
    player.playerSelectedSkin = local->playerSelectedSkin;
}

// An account from before there were unlock records starts afresh. Writing the new record makes sure it does so once.
void MigrateOldAccount(const std::string& userId, PlayerData& player) {
    Log::Info("Migrage old data");
    // Only the currency and the avatar are reset; level, score and crowns stay as stored. This
    // runs after TakeDeviceChoices, so the default avatar also replaces the one chosen on the
    // device.
    player.currencyData.Reset();
    player.avatarID = kDefaultAvatar;
    UserDatabase::SavePlayerData(userId, player);
    UserDatabase::SavePlayerUnlockedDatas(userId, {});
}

}  // namespace

std::string FirebasePlayer::userId() const {
    const cloud::User* user = AuthenticationManager::Instance().CurrentUser();
    return user ? user->id : kGuestUserId;
}

std::string FirebasePlayer::DisplayName() const {
    const AuthenticationManager& authentication = AuthenticationManager::Instance();
    const cloud::User* user = authentication.CurrentUser();
    return user && !IsGuest() ? user->displayName : authentication.GetGuestName();
}

// Guest records come from local files and account records from the cloud, and both paths set
// recordsOwner, which makes IsLoaded true. On failure no event is raised and no loading step is
// completed.
Task<bool> FirebasePlayer::Initialize(bool forceUpdateLocalData) {
    CoreAnalytic::LogFirstTimeEvent("first_flow_start_loading_step2");
    RememberCurrentUser();
    if (IsGuest()) {
        LoadGuestRecords();
    } else if (!co_await LoadAccountRecords()) {
        co_return false;
    }
    playerData->playerEmail = email;
    Log::Info("Fetch player data successful");
    if (forceUpdateLocalData) KeepAsLocalRecords();

    // Raised only when the records, their owner and CoreData's references are in place, so
    // listeners can read and save at once.
    onCurrencyDataChange();
    OnCostumeChange();
    OnSkinChange();
    OnSkinChangeTemporary();
    OnAvatarChange(GetAvatarID());
    onRecordsLoaded();
    LoadingEvents::Instance().onCompleteStep();
    co_return true;
}

// The live records and CoreData's local ones become the same objects, so a change through either
// is seen by both. The guest flag must already be set.
void FirebasePlayer::LoadGuestRecords() {
    CoreData& local = CoreData::Instance();
    local.LoadLocalData();
    playerData = local.localPlayerData;
    playerUnlockedDatas = local.localPlayerUnlockedDatas;
    recordsOwner = userId();
}

Task<bool> FirebasePlayer::LoadAccountRecords() {
    // Kept to compare with after the waits, as the user can change while the cloud is being read.
    const std::string id = userId();
    const auto storedPlayer = co_await UserDatabase::GetPlayerData(id);
    // Starts as a successful read that found nothing. For a new player the second read is skipped,
    // and this value passes the failure check below.
    cloud::Result<std::optional<PlayerUnlockedDatas>> storedUnlocks = std::optional<PlayerUnlockedDatas>();
    if (storedPlayer && *storedPlayer) storedUnlocks = co_await UserDatabase::GetPlayerUnlockedDatas(id);
    // All failures leave before a member is touched, so the previous records stay whole. If user
    // A's data arrives after B has signed in, it is dropped here and not shown as B's.
    if (!storedPlayer || !storedUnlocks || userId() != id) co_return false;

    if (*storedPlayer) {
        playerData = std::make_shared<PlayerData>(**storedPlayer);
        TakeDeviceChoices(*playerData);
        // A player record without an unlock record marks an old account. A new player has neither
        // and takes the other branch.
        if (!*storedUnlocks) MigrateOldAccount(id, *playerData);
    } else {
        Log::Info("Create new player online");
        playerData = std::make_shared<PlayerData>(UserDatabase::CreateNewUser(id, email));
    }
    playerUnlockedDatas = std::make_shared<PlayerUnlockedDatas>(storedUnlocks->value_or(PlayerUnlockedDatas{}));
    // From here on the save methods accept these records. The writes above call UserDatabase
    // directly, since MayWriteCloud would still have refused them.
    recordsOwner = id;

    CoreData& local = CoreData::Instance();
    local.localPlayerData = playerData;
    local.localPlayerUnlockedDatas = PlayerUnlockedDatas::LoadLocal();
    // The videos watched towards a skin are counted on the device only.
    if (local.localPlayerUnlockedDatas) {
        playerUnlockedDatas->adsCountWatchedSkin = local.localPlayerUnlockedDatas->adsCountWatchedSkin;
    } else {
        // With no unlock file on the device, CoreData shares the account's unlocks; otherwise it
        // keeps the file's own, a separate object from the live ones.
        local.localPlayerUnlockedDatas = playerUnlockedDatas;
    }
    local.globalData = GlobalData::Load();
    co_return true;
}

void FirebasePlayer::KeepAsLocalRecords() {
    CoreData::Instance().localPlayerData = playerData;
    CoreData::Instance().localPlayerUnlockedDatas = playerUnlockedDatas;
    // Comes last because SaveLocalFiles writes the unlocks that CoreData refers to, not the live
    // ones.
    SaveLocalFiles();
}

void FirebasePlayer::BackUpGuestData() {
    // Keeps references, not copies. They survive the sign-in because LoadAccountRecords builds new
    // objects instead of overwriting these.
    backupGuestPlayerData = CoreData::Instance().localPlayerData;
    backupGuestPlayerUnlockedDatas = CoreData::Instance().localPlayerUnlockedDatas;
}

void FirebasePlayer::TakePlayerDataFromGuestData() {
    // Both halves are required, so progress is never paired with another player's unlocks.
    if (!backupGuestPlayerData || !backupGuestPlayerUnlockedDatas) return Log::Error("No guest data was kept");
    playerData = backupGuestPlayerData;
    playerUnlockedDatas = backupGuestPlayerUnlockedDatas;
    playerData->SelectSkin(kStarterSkin);
    KeepAsLocalRecords();
    // Replaces the account's cloud records with the guest's. This works only after the account was
    // loaded: recordsOwner is not changed here, and the saves are refused unless it is the current
    // user.
    SavePlayerData();
    SavePlayerUnlockedData();

    OnAvatarChange(GetAvatarID());
    OnSkinChange();
    OnCostumeChange();
    OnStaminaChange();
    onCurrencyDataChange();
}

// The live records are the account's already, so keeping them only means overwriting the local
// files; nothing changes on the screen and no event is needed.
void FirebasePlayer::TakePlayerDataFromOnline() {
    KeepAsLocalRecords();
}

void FirebasePlayer::SwitchToGuestData() {
    // Set before loading, so that the guest's files are read and later saves stay away from the
    // cloud.
    AuthenticationManager::Instance().IsPlayAsGuest = true;
    LoadGuestRecords();
    playerData->SelectSkin(kStarterSkin);

    onCurrencyDataChange();
    OnCostumeChange();
    OnSkinChange();
    OnAvatarChange(GetAvatarID());
    onSwitchedToGuest();
}

bool FirebasePlayer::MayWriteCloud() const {
    if (IsGuest()) Log::Info("Guest, not save data to db");
    // Being signed in is not enough. Just after a change from user A to user B, the live records
    // are still A's while userId() gives B; IsLoaded is then false, and A's progress is not
    // written over B's.
    return !IsGuest() && IsLoaded();
}

void FirebasePlayer::SavePlayerData() const {
    if (MayWriteCloud()) UserDatabase::SavePlayerData(userId(), *playerData);
}

void FirebasePlayer::SavePlayerUnlockedData() const {
    if (MayWriteCloud()) UserDatabase::SavePlayerUnlockedDatas(userId(), *playerUnlockedDatas);
}

void FirebasePlayer::SavePlayerProcessData() const {
    if (MayWriteCloud()) UserDatabase::SavePlayerProgressData(userId(), playerData->playerProgressData);
}

void FirebasePlayer::SaveCurrencyData() const {
    if (MayWriteCloud()) UserDatabase::SaveCurrencyData(userId(), playerData->currencyData);
    SavePlayerFile();
}

void FirebasePlayer::SaveWholePlayer() const {
    SavePlayerData();
    SavePlayerFile();
}

void FirebasePlayer::SaveUnlocks() const {
    SavePlayerUnlockedData();
    // A guest's unlocks go to the file and an account's to the cloud. An account's unlock file is
    // left to SaveLocalFiles.
    if (IsGuest() && IsLoaded()) playerUnlockedDatas->Save();
}

void FirebasePlayer::SavePlayerFile() const {
    if (IsLoaded()) playerData->Save();
}

void FirebasePlayer::SaveLocalFiles() const {
    SavePlayerFile();
    const auto& unlocks = CoreData::Instance().localPlayerUnlockedDatas;
    // CoreData's unlocks can be a different object from the live ones, and are null until
    // something has been loaded.
    if (IsLoaded() && unlocks) unlocks->Save();
}

}  // namespace game::data
