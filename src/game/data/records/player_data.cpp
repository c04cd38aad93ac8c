/*
 * Changes the player's record in memory and moves it to and from local files. The currency methods
 * go through Sum and Remainder, so totals stay within an int and spending stops at zero. Friends
 * are found by friendId, which AddFriendData keeps unique. Changes reach the disk only through
 * Save, which the other methods here do not call.
 */
#include "game/data/records/player_data.h"

#include <charconv>

#include "game/data/local/player_files.h"

namespace game::data {
namespace {

constexpr char kFileName[] = "PlayerData";

// A total that would overflow stays at the limit instead of changing its sign.
int Sum(int total, std::int64_t change) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(total + change, Limits::min(), Limits::max()));
}

// Spending 50 of 30 leaves 0. The amount is 64 bits wide, so negating even the lowest int does not
// overflow.
int Remainder(int total, std::int64_t spent) {
    return std::max(Sum(total, -spent), 0);
}

// The whole id has to be a number: "12" gives 12, while "12a" and an empty id give nothing.
std::optional<int> SkinNumber(std::string_view id) {
    int number = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    return error == std::errc{} && end == id.data() + id.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

void CurrencyData::AddCoin(int amount) {
    coin = Sum(coin, amount);
}

void CurrencyData::AddStamina(int amount) {
    stamina = Sum(stamina, amount);
}

void CurrencyData::AddDiamon(int amount) {
    diamon = Sum(diamon, amount);
}

void CurrencyData::MinusCoin(int amount) {
    coin = Remainder(coin, amount);
}

void CurrencyData::MinusStamina(int amount) {
    stamina = Remainder(stamina, amount);
}

void CurrencyData::MinusDiamon(int amount) {
    diamon = Remainder(diamon, amount);
}

// The diamonds are left as they are.
void CurrencyData::Reset() {
    coin = 0;
    stamina = kStartingStamina;
}

void PlayerProgressData::AddCrown(int amount) {
    // The amount may be negative, but the crowns stop at zero.
    crown = std::max(Sum(crown, amount), 0);
}

bool PlayerData::IsSelectingSkin(std::string_view skinId) const {
    const std::optional<int> number = SkinNumber(skinId);
    // Ids that differ as text can be the same number, as "07" and "7" are. Testing number first
    // keeps two different ids that are no numbers from matching as two empty optionals.
    return skinId == playerSelectedSkin || (number && number == SkinNumber(playerSelectedSkin));
}

void PlayerData::SelectItem(const ItemData& item) {
    // Items of other types change nothing.
    if (item.GetItemType() == ItemType::AVATAR) avatarID = item.id;
}

bool PlayerData::AddFriendData(PlayerFriendData entry) {
    if (std::ranges::count(friendListDatas, entry.friendId, &PlayerFriendData::friendId) > 0) return false;
    friendListDatas.push_back(std::move(entry));
    return true;
}

void PlayerData::RemoveFriendData(std::string_view friendId) {
    const auto found = std::ranges::find(friendListDatas, friendId, &PlayerFriendData::friendId);
    if (found != friendListDatas.end()) friendListDatas.erase(found);
}

void PlayerData::UpdateFriendData(const PlayerFriendData& entry) {
    const auto found = std::ranges::find(friendListDatas, entry.friendId, &PlayerFriendData::friendId);
    // Replaces only friendData, and an unknown friend is not added.
    if (found != friendListDatas.end()) found->friendData = entry.friendData;
}

std::shared_ptr<PlayerData> PlayerData::LoadLocal() {
    Log::Info("Start load local player data");
    auto record = LoadPlayerFile<PlayerData>(FileHelper::GenerateDataFileName(kFileName));
    Log::Info("End load local player data");
    return record;
}

std::shared_ptr<PlayerData> PlayerData::LoadGuestData() {
    return LoadPlayerFile<PlayerData>(FileHelper::GenerateGuestFileName(kFileName));
}

void PlayerData::Save() const {
    SavePlayerFile(kFileName, *this);
    // The record holds the player's e-mail, which no log line may carry.
    Log::Info("Save player data local success");
}

void PlayerData::DeletePlayerDataFile(const std::optional<std::string>& userId) {
    DeleteRecordFile(FileHelper::GenerateDataFileName(kFileName, userId));
}

}  // namespace game::data
