// What FirebasePlayer's player owns and wears: choosing, unlocking and buying characters, avatars and emotions.
#include "game/data/account/firebase_player.h"
#include "game/data/cloud/user_database.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/data/local/core_data.h"

namespace game::data {

bool FirebasePlayer::IsSelected(const ItemData& itemData) const {
    // Several emotions can be equipped at once, so the list is searched for an exact id. Other ids
    // are compared with letter case ignored.
    if (itemData.GetItemType() == ItemType::EMOTIONS) return std::ranges::count(GetEmotionsList(), itemData.id) > 0;
    return UpperCaseId(GetAvatarID()) == UpperCaseId(itemData.id);
}

void FirebasePlayer::SelectItem(const ItemData& itemData) {
    playerData->SelectItem(itemData);
    // The choice is saved on the device only. That is enough, as loading an account lets the local
    // look win over the cloud's.
    SavePlayerFile();
    if (itemData.GetItemType() == ItemType::CHARACTER) OnSkinChange();
    if (itemData.GetItemType() == ItemType::AVATAR) OnAvatarChange(itemData.name);
}

void FirebasePlayer::SavePlayerAvatarData(std::string avatarId) {
    playerData->avatarID = std::move(avatarId);
    // Writes just this field to the cloud. A guest's choice skips this and is kept by
    // SaveLocalFiles below.
    if (MayWriteCloud()) UserDatabase::SaveAvatarIDData(userId(), GetAvatarID());
    SaveLocalFiles();
    onAvatarSaved(GetAvatarID());
}

void FirebasePlayer::SaveListEmotionsData(std::vector<std::string> emotionsList) {
    // The new list replaces the old one outright, so callers pass the full set of equipped
    // emotions.
    playerData->playerEmoData.emotionEquipped = std::move(emotionsList);
    if (MayWriteCloud()) UserDatabase::SaveEmotionsListData(userId(), playerData->playerEmoData);
    SaveLocalFiles();
}

bool FirebasePlayer::ValidateItemId(const std::string& id) {
    // An id passes if it parses as a value of any one of the three enums; the type of the item is
    // not looked at.
    return ParseEnum<Character>(id) || ParseEnum<AvatarId>(id) || ParseEnum<EmotionsId>(id);
}

bool FirebasePlayer::IsUnlock(const ItemData& data) const {
    return Owns(*playerData, *playerUnlockedDatas, data);
}

std::vector<ItemData> FirebasePlayer::LockedSkins() const {
    // The catalogue is parsed from the remote configuration on each call, so the result follows
    // both its current contents and what has been unlocked since.
    std::vector<ItemData> skins = RemoteConfigSDK::Parse<ShopData>(&RemoteConfigData::shop_data).shopCharacters;
    // Only characters are sold, so only they can be given: the catalogue's first entry is none.
    std::erase_if(skins,
                  [this](const ItemData& skin) { return !ParseEnum<Character>(skin.id) || IsUnlockSkin(skin.id); });
    return skins;
}

bool FirebasePlayer::IsUnlockAllSkin() const {
    // Also true when the catalogue offers no characters at all, as there is then nothing left to
    // give.
    if (!LockedSkins().empty()) return false;
    Log::Info("Has unlocked all skin");
    return true;
}

ItemData FirebasePlayer::GetRandomSkin() const {
    // Only picks: the skin stays locked until an unlock method gets its id, so two calls in a row
    // may return the same one.
    return Random::Pick(LockedSkins());
}

void FirebasePlayer::UnlockSkin(const std::string& skinid) {
    // Selecting changes the player record in memory, while the call below saves the unlock record.
    // The selection reaches storage when the player record is next saved.
    SelectSkin(skinid);
    UnlockSkinNotSelect(skinid);
}

void FirebasePlayer::UnlockSkinNotSelect(const std::string& skinid) {
    playerUnlockedDatas->UnlockSkin(skinid);
    SaveUnlocks();
}

void FirebasePlayer::UnlockAvatar(AvatarId avatarId) {
    playerUnlockedDatas->UnlockAvatar(avatarId);
    playerData->avatarID = EnumName(avatarId);
    SaveUnlocks();
}

// Sorts an item into the list for its type and saves once at the end. It neither charges for the
// item nor selects it.
void FirebasePlayer::UnlockCostume(const ItemData& item) {
    switch (item.GetItemType()) {
        case ItemType::CHARACTER:
            playerUnlockedDatas->UnlockSkin(item.id);
            break;
        case ItemType::AVATAR:
            playerUnlockedDatas->UnlockAvatar(ParseId<AvatarId>(item.id));
            break;
        case ItemType::EMOTIONS:
            playerUnlockedDatas->UnlockEmotion(item.id);
            break;
    }
    SaveUnlocks();
}

bool FirebasePlayer::TryUnlockAndSelect(const ItemData& itemData) {
    if (!ValidateItemId(itemData.id)) {
        Log::Info("{} id: {} not valid!", itemData.itemType, itemData.id);
        return false;
    }
    // Ownership is tested first, and the || stops there, so an item already owned is never paid
    // for again. TryPay has taken the price by the time it returns true, so nothing that can
    // refuse may come after it.
    if (IsUnlock(itemData) || !TryPay(itemData)) return false;
    UnlockCostume(itemData);
    SelectItem(itemData);
    return true;
}

// Charges the item's price and returns true, or returns false with the balance untouched.
bool FirebasePlayer::TryPay(const ItemData& item) {
    const auto affords = [&](int balance, std::string_view complaint, const Event<int>& onShortfall) {
        // A balance equal to the price is enough. With 70 coins and a price of 100, the event
        // carries the missing 30.
        if (balance >= item.price) return true;
        Log::Info("{}", complaint);
        onShortfall(item.price - balance);
        return false;
    };
    switch (item.GetPriceType()) {
        case PriceType::VIDEO:
            Log::Info("Not supported");
            return false;
        case PriceType::DIAMON:
            if (!affords(GetCurrDiamon(), "Not enough Diamon", onNotEnoughDiamon)) return false;
            // The check has to come first, because MinusDiamon stops at 0: taking 100 from 70
            // would leave 0 and still hand over the item.
            MinusDiamon(item.price);
            break;
        case PriceType::COIN:
            if (!affords(GetCurrCoin(), "Not enough coin", onNotEnoughCoin)) return false;
            MinusCoin(item.price);
            break;
        // Nothing is charged, and the item is unlocked as if paid.
        case PriceType::FREE:
            break;
    }
    return true;
}

}  // namespace game::data
