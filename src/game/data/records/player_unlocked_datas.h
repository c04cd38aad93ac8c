// What a player owns.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/records/item_ids.h"

namespace game::data {

struct PlayerUnlockedDatas {
    // Ids are compared as texts here, so "000" is not "0".
    void UnlockSkin(const std::string& id);
    bool IsUnlockedSkin(std::string_view id) const;
    void UnlockAvatar(AvatarId avatar);
    bool IsUnlockedAvatar(AvatarId avatar) const;
    void UnlockEmotion(const std::string& id);
    // The emotes that every player starts with count as unlocked.
    bool IsUnlockedEmotion(std::string_view id) const;

    int GetCountAdsSkin(const std::string& skinId) { return adsCountWatchedSkin[skinId]; }
    void WatchAdsToGetSkin(const std::string& skinId) { ++adsCountWatchedSkin[skinId]; }

    // The current user's local file. Loading gives null when there is none.
    static std::shared_ptr<PlayerUnlockedDatas> LoadLocal();
    void Save() const;
    static void DeletePlayerDataFile(const std::optional<std::string>& userId = {});

    std::vector<std::string> characterUnlocked{"0"};
    OrderedMap<std::string, int> adsCountWatchedSkin;  // rewarded videos by skin; in the local file only
    std::vector<std::string> avatarUnlocked{kDefaultAvatar};
    std::optional<std::vector<std::string>> emotionUnlocked;  // not stored until an emote is bought
};
BOOST_DESCRIBE_STRUCT(PlayerUnlockedDatas, (),
                      (characterUnlocked, adsCountWatchedSkin, avatarUnlocked, emotionUnlocked))

Json WriteJson(const PlayerUnlockedDatas& unlocks);

}  // namespace game::data
