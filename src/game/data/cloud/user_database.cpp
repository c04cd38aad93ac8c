/*
 * Maps each kind of user record to a path in one of three tables, all keyed by user id, and leaves
 * the transfer to FirebaseSDK. Reads come back through ReadRecord, which keeps an absent record
 * apart from an error. Most saves are sent without waiting for the outcome; SaveAllDataToFirebase
 * is the one that makes a second write depend on the first.
 */
#include "game/data/cloud/user_database.h"

#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/data/config/config_records.h"

namespace game::data {
namespace {

constexpr char kPlayers[] = "userDatas/usersActiveData";
constexpr char kUnlocks[] = "userDatas/usersUnlockedDatas";
constexpr char kDevices[] = "userDatas/userDeviceId";

// `below` has to bring its own leading slash: kPlayers, "u1" and "/avatarID" give
// "userDatas/usersActiveData/u1/avatarID".
std::string Node(std::string_view table, std::string_view userId, std::string_view below = "") {
    return fmt::format("{}/{}{}", table, userId, below);
}

}  // namespace

RecordRead<PlayerData> UserDatabase::GetPlayerData(const std::string& userId) {
    // The path is built before the read starts and handed over by value, so `userId` need not
    // outlive this call.
    return ReadRecord<PlayerData>(Node(kPlayers, userId));
}

RecordRead<PlayerUnlockedDatas> UserDatabase::GetPlayerUnlockedDatas(const std::string& userId) {
    return ReadRecord<PlayerUnlockedDatas>(Node(kUnlocks, userId));
}

PlayerData UserDatabase::CreateNewUser(const std::string& userId, const std::string& email) {
    PlayerData player(email, StaminaConfigData::Current().startingStamina);
    // A guest gets the same fresh record back, but it exists only in memory. For others the two
    // saves are separate writes, so one can succeed without the other.
    if (AuthenticationManager::Instance().IsGuest()) {
        Log::Info("A guest's new records are not written to the database");
    } else {
        SavePlayerData(userId, player);
        SavePlayerUnlockedDatas(userId, {});
    }
    return player;
}

void UserDatabase::SaveAllDataToFirebase(const FirebasePlayer& firebasePlayer, std::function<void()> onComplete) {
    const std::string userId = firebasePlayer.userId();
    // Runs when the first write has been answered, so it holds its own copies of the id and the
    // completion. The unlocks are turned into JSON only then, as they stand at that moment.
    // `onComplete` is called whatever the result of the second write, and must not be empty.
    const auto saveUnlocks = [userId, unlocks = firebasePlayer.playerUnlockedDatas,
                              onComplete = std::move(onComplete)](bool playerSaved) {
        if (!playerSaved) return Log::Error("The player record could not be saved, so the unlock record is left alone");
        FirebaseSDK::SaveRawJsonData(Node(kUnlocks, userId), ToJson(*unlocks), [onComplete](bool) { onComplete(); });
    };
    FirebaseSDK::SaveRawJsonData(Node(kPlayers, userId), ToJson(*firebasePlayer.playerData), saveUnlocks);
}

// Replaces the whole player node, including the parts that the savers below write one by one.
void UserDatabase::SavePlayerData(const std::string& userId, const PlayerData& playerData) {
    FirebaseSDK::SaveRawJsonData(Node(kPlayers, userId), ToJson(playerData));
}

void UserDatabase::SavePlayerUnlockedDatas(const std::string& userId, const PlayerUnlockedDatas& playerUnlockedDatas) {
    FirebaseSDK::SaveRawJsonData(Node(kUnlocks, userId), ToJson(playerUnlockedDatas));
}

// Writes one child of the player node and leaves its siblings alone, as the next three savers do.
// GetPlayerData reads the whole node, so these children come back with it.
void UserDatabase::SaveCurrencyData(const std::string& userId, const CurrencyData& currencyData) {
    FirebaseSDK::SaveRawJsonData(Node(kPlayers, userId, "/currencyData"), ToJson(currencyData));
}

void UserDatabase::SavePlayerProgressData(const std::string& userId, const PlayerProgressData& progressData) {
    FirebaseSDK::SaveRawJsonData(Node(kPlayers, userId, "/playerProgressData"), ToJson(progressData));
}

void UserDatabase::SaveEmotionsListData(const std::string& userId, const PlayerEmoData& playerEmoData) {
    FirebaseSDK::SaveRawJsonData(Node(kPlayers, userId, "/playerEmoData"), ToJson(playerEmoData));
}

void UserDatabase::SaveAvatarIDData(const std::string& userId, const std::string& avatarID) {
    FirebaseSDK::SaveRawJsonData(Node(kPlayers, userId, "/avatarID"), avatarID);
}

void UserDatabase::DeleteData(const std::string& userId) {
    // Three independent deletes: if one fails, the others still go ahead.
    for (const char* table : {kPlayers, kUnlocks, kDevices}) FirebaseSDK::DeleteData(table, userId);
}

std::string UserDatabase::GetDeviceIdReference(const std::string& userId) {
    return Node(kDevices, userId);
}

void UserDatabase::SaveDeviceId(const std::string& userId, const std::string& deviceId) {
    FirebaseSDK::SaveRawJsonData(GetDeviceIdReference(userId), deviceId);
}

RecordRead<FriendList> UserDatabase::GetFriendList(const std::string& userId) {
    return ReadRecord<FriendList>(Node(kPlayers, userId, "/friendList"));
}

Routine UserDatabase::AddFriend(std::string currId, std::string friendId) {
    const auto stored = co_await GetFriendList(currId);
    // After a failed read the stored list is unknown, and saving one built from nothing would wipe
    // out the friends already there. A list that is merely absent starts empty. Only the list of
    // `currId` is changed, not that of `friendId`.
    if (!stored) co_return;
    FriendList list = stored->value_or(FriendList{});
    list.friendListIds.push_back(friendId);
    FirebaseSDK::SaveRawJsonData(Node(kPlayers, currId, "/friendList"), ToJson(list), [friendId](bool saved) {
        if (saved) Log::Info("Added friend {}", friendId);
    });
}

}  // namespace game::data
