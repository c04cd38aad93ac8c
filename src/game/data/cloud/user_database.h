// The layout of a user's records in the cloud database.
#pragma once

#include <optional>
#include <string>

#include "game/data/cloud/firebase_sdk.h"
#include "game/data/records/player_data.h"
#include "game/data/records/player_unlocked_datas.h"

namespace game::data {

class FirebasePlayer;

// A record, no record, or an error: a failed read is never taken for an absent record.
template <class T>
using RecordRead = Task<cloud::Result<std::optional<T>>>;

// A node of another shape than T is an error too.
template <class T>
RecordRead<T> ReadRecord(std::string path) {
    const cloud::Result<cloud::Snapshot> node = co_await FirebaseSDK::GetData(std::move(path));
    if (!node) co_return node.GetError();
    co_return cloud::ReadResult<std::optional<T>>(node->value);
}

struct UserDatabase {
    static RecordRead<PlayerData> GetPlayerData(const std::string& userId);
    static RecordRead<PlayerUnlockedDatas> GetPlayerUnlockedDatas(const std::string& userId);

    // Writes a new player record and a new unlock record, unless a guest plays.
    static PlayerData CreateNewUser(const std::string& userId, const std::string& email);
    // `onComplete` is not called when the player record cannot be written.
    static void SaveAllDataToFirebase(const FirebasePlayer& firebasePlayer, std::function<void()> onComplete);
    static void SavePlayerData(const std::string& userId, const PlayerData& playerData);
    static void SavePlayerUnlockedDatas(const std::string& userId, const PlayerUnlockedDatas& playerUnlockedDatas);
    static void SaveCurrencyData(const std::string& userId, const CurrencyData& currencyData);
    static void SavePlayerProgressData(const std::string& userId, const PlayerProgressData& progressData);
    static void SaveEmotionsListData(const std::string& userId, const PlayerEmoData& playerEmoData);
    static void SaveAvatarIDData(const std::string& userId, const std::string& avatarID);
    static void DeleteData(const std::string& userId);

    // The node that names the device which signed in last.
    static std::string GetDeviceIdReference(const std::string& userId);
    static void SaveDeviceId(const std::string& userId, const std::string& deviceId);

    static RecordRead<FriendList> GetFriendList(const std::string& userId);
    static Routine AddFriend(std::string currId, std::string friendId);
};

}  // namespace game::data
