/*
 * Keeps the lists of skins, avatars and emotes that a player owns, and carries them to the local
 * file and to JSON. Every unlock looks its id up first, so unlocking twice leaves one entry.
 * Unlocking touches memory alone; Save has to follow before the local file knows of it.
 */
#include "game/data/records/player_unlocked_datas.h"

#include "game/data/local/player_files.h"
#include "game/data/records/player_data.h"

namespace game::data {
namespace {

constexpr char kFileName[] = "PlayerUnlockedDatas";

bool Lists(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

void AddOnce(std::vector<std::string>& ids, const std::string& id) {
    if (!Lists(ids, id)) ids.push_back(id);
}

}  // namespace

void PlayerUnlockedDatas::UnlockSkin(const std::string& id) {
    AddOnce(characterUnlocked, id);
}

bool PlayerUnlockedDatas::IsUnlockedSkin(std::string_view id) const {
    return Lists(characterUnlocked, id);
}

void PlayerUnlockedDatas::UnlockAvatar(AvatarId avatar) {
    AddOnce(avatarUnlocked, EnumName(avatar));
}

bool PlayerUnlockedDatas::IsUnlockedAvatar(AvatarId avatar) const {
    return Lists(avatarUnlocked, EnumName(avatar));
}

void PlayerUnlockedDatas::UnlockEmotion(const std::string& id) {
    // An emote that is usable already, a starter one included, adds nothing. The first other one
    // creates the list before it is pushed.
    if (!IsUnlockedEmotion(id)) (emotionUnlocked ? *emotionUnlocked : emotionUnlocked.emplace()).push_back(id);
}

bool PlayerUnlockedDatas::IsUnlockedEmotion(std::string_view id) const {
    // A freshly made PlayerEmoData supplies the starter emotes, so EMO_CRY is unlocked even while
    // emotionUnlocked is empty.
    return Lists(PlayerEmoData().emotionEquipped, id) || (emotionUnlocked && Lists(*emotionUnlocked, id));
}

std::shared_ptr<PlayerUnlockedDatas> PlayerUnlockedDatas::LoadLocal() {
    return LoadPlayerFile<PlayerUnlockedDatas>(FileHelper::GenerateDataFileName(kFileName));
}

void PlayerUnlockedDatas::Save() const {
    SavePlayerFile(kFileName, *this);
    Log::Info("Save player unlocked data local success");
}

void PlayerUnlockedDatas::DeletePlayerDataFile(const std::optional<std::string>& userId) {
    DeleteRecordFile(FileHelper::GenerateDataFileName(kFileName, userId));
}

Json WriteJson(const PlayerUnlockedDatas& unlocks) {
    Json json;
    ForEachField(unlocks, [&](std::string_view name, const auto& field) {
        Json value = ToJson(field);
        // Fields that turn into null are left out altogether. The video counts are dropped by
        // their field name, so renaming the field means changing this text too.
        if (!value.IsNull() && name != "adsCountWatchedSkin") json[name] = std::move(value);
    });
    return json;
}

}  // namespace game::data
