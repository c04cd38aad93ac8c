/*
 * Changes the live records in memory, saves them and tells subscribers, in that order, so a
 * listener reads the new values. Currency changes go through CommitCurrency or CommitStamina and
 * reach both the local file and, for an account, the cloud. Progress changes go through
 * SavePlayerProcessData, which writes only to the cloud. The save methods themselves refuse
 * records that are not the current user's, so the methods here change and announce without
 * checking.
 */
#include "game/data/account/firebase_player.h"

#include "game/data/account/authentication_manager.h"
#include "game/data/cloud/user_database.h"

namespace game::data {

// The announcement does not depend on the save: while the records are not loaded nothing is
// written, yet listeners still refresh.
void FirebasePlayer::CommitCurrency() const {
    SaveCurrencyData();
    onCurrencyDataChange();
}

// Stamina is part of the currency record, so a change raises both events: the currency event
// first, then the one for stamina.
void FirebasePlayer::CommitStamina() const {
    CommitCurrency();
    OnStaminaChange();
}

void FirebasePlayer::SetCurrCoin(int coin) {
    playerData->currencyData.coin = coin;
    CommitCurrency();
}

void FirebasePlayer::AddCoin(int numCoin) {
    playerData->currencyData.AddCoin(numCoin);
    CommitCurrency();
}

void FirebasePlayer::MinusCoin(int numCoin) {
    playerData->currencyData.MinusCoin(numCoin);
    CommitCurrency();
}

void FirebasePlayer::SetCurrDiamon(int diamon) {
    playerData->currencyData.diamon = diamon;
    CommitCurrency();
}

void FirebasePlayer::AddDiamon(int numDiamon) {
    playerData->currencyData.AddDiamon(numDiamon);
    CommitCurrency();
}

void FirebasePlayer::MinusDiamon(int numDiamon) {
    playerData->currencyData.MinusDiamon(numDiamon);
    CommitCurrency();
}

void FirebasePlayer::SetCurrStamina(int stamina) {
    playerData->currencyData.stamina = stamina;
    SaveCurrencyData();
    OnStaminaChange();
    onCurrencyDataChange();
}

void FirebasePlayer::AddStamina(int numStamina) {
    playerData->currencyData.AddStamina(numStamina);
    CommitStamina();
}

void FirebasePlayer::MinusStamina(int numStamina) {
    playerData->currencyData.MinusStamina(numStamina);
    CommitStamina();
}

void FirebasePlayer::AddMultipleCurrency(int numCoin, int numDiamon, int numStamina) {
    playerData->currencyData.AddCoin(numCoin);
    playerData->currencyData.AddDiamon(numDiamon);
    // Coins and diamonds are changed directly and AddStamina commits for all three. Adding 100, 5
    // and 1 thus makes one save and one round of events instead of three, and a stamina of 0 still
    // commits the other two.
    AddStamina(numStamina);
}

void FirebasePlayer::AddExperience(float value) {
    playerData->playerProgressData.AddExperience(value);
    SavePlayerProcessData();
}

void FirebasePlayer::SetLevel(int newLevel) {
    playerData->playerProgressData.SetLevel(newLevel);
    SavePlayerProcessData();
}

void FirebasePlayer::SetHighScore(int highScore) {
    playerData->playerProgressData.SetHighScore(highScore);
    SavePlayerProcessData();
}

void FirebasePlayer::AddCrown(int number) {
    playerData->playerProgressData.AddCrown(number);
    // SavePlayerProcessData writes nothing for a guest, so a guest's crowns are saved through the
    // local file instead.
    if (AuthenticationManager::Instance().IsGuest()) {
        Log::Info("guest, save crown local");
        SavePlayerFile();
    } else {
        SavePlayerProcessData();
    }
    // Sends the new total, not the change: from 10 crowns, a win of 3 announces 13.
    onCrownChange(playerData->playerProgressData.crown);
}

UserRankingDTO FirebasePlayer::GetUserRankingDTO() const {
    return {.userId = userId(),
            .userName = DisplayName(),
            .region = "vn",
            .crown = playerData->playerProgressData.crown,
            .avatarId = GetAvatarID()};
}

LeaderBoardCardData FirebasePlayer::GetMyPlayerRankData() const {
    return {.playerId = userId(),
            .isMine = true,
            .avatarId = GetAvatarID(),
            .playerName = DisplayName(),
            .crownNumber = playerData->playerProgressData.crown};
}

void FirebasePlayer::RemoveAds() {
    playerData->adsRemoved = true;
    SaveWholePlayer();
}

void FirebasePlayer::AddFriend(const std::string& friendUserId) {
    // Friends exist only in the cloud, so for a guest, or before the records are loaded, the
    // request is dropped.
    if (MayWriteCloud()) StartRoutine(UserDatabase::AddFriend(userId(), friendUserId));
}

}  // namespace game::data
