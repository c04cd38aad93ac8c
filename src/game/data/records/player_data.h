// The player record. The same fields make the local file and the cloud node; changes go through FirebasePlayer.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/records/shop_data.h"
#include "game/data/records/social_data.h"

namespace game::data {

inline constexpr int kStartingStamina = 20;

// Adding has no bounds and may be negative; subtracting stops at 0.
struct CurrencyData {
    void AddCoin(int amount);
    void AddStamina(int amount);
    void AddDiamon(int amount);
    void MinusCoin(int amount);
    void MinusStamina(int amount);
    void MinusDiamon(int amount);
    // Leaves the diamonds.
    void Reset();

    int coin = 0;
    int stamina = kStartingStamina;
    int diamon = 0;
};
BOOST_DESCRIBE_STRUCT(CurrencyData, (), (coin, stamina, diamon))

struct PlayerProgressData {
    void AddExperience(float amount) { experience += amount; }
    // These two only ever raise the value.
    void SetHighScore(int score) { highScore = std::max(highScore, score); }
    void SetLevel(int newLevel) { level = std::max(level, newLevel); }
    // The total stops at 0.
    void AddCrown(int amount);

    int level = 1;
    float experience = 0;
    int highScore = 0;
    int crown = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerProgressData, (), (level, experience, highScore, crown))

struct PlayerEmoData {
    std::vector<std::string> emotionEquipped{"EMO_CRY", "EMO_SHY", "EMO_KISS", "EMO_PUKE"};
};
BOOST_DESCRIBE_STRUCT(PlayerEmoData, (), (emotionEquipped))

struct PlayerData {
    PlayerData() = default;
    explicit PlayerData(int startingStamina) { currencyData.stamina = startingStamina; }
    PlayerData(std::string email, int startingStamina) : PlayerData(startingStamina) { playerEmail = std::move(email); }

    // Skin ids are numbers: "000" and "0" are the same skin.
    bool IsSelectingSkin(std::string_view skinId) const;
    void SelectSkin(std::string skinId) { playerSelectedSkin = std::move(skinId); }
    // Only an avatar is remembered. Throws on an outfit part.
    void SelectItem(const ItemData& item);

    // False when that friend is listed already.
    bool AddFriendData(PlayerFriendData entry);
    void RemoveFriendData(std::string_view friendId);
    void UpdateFriendData(const PlayerFriendData& entry);

    // The current user's local file. Loading gives null when there is none.
    static std::shared_ptr<PlayerData> LoadLocal();
    static std::shared_ptr<PlayerData> LoadGuestData();
    void Save() const;
    static void DeletePlayerDataFile(const std::optional<std::string>& userId = {});

    std::string playerEmail = "none";
    CurrencyData currencyData;
    PlayerProgressData playerProgressData;
    std::vector<PlayerFriendData> friendListDatas;
    std::string avatarID = kDefaultAvatar;
    PlayerEmoData playerEmoData;
    std::string playerSelectedSkin = "000";
    int renameTimeCount = 0;
    bool adsRemoved = false;
};
BOOST_DESCRIBE_STRUCT(PlayerData, (),
                      (playerEmail, currencyData, playerProgressData, friendListDatas, avatarID, playerEmoData,
                       playerSelectedSkin, renameTimeCount, adsRemoved))

}  // namespace game::data
