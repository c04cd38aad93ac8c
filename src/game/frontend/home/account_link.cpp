/*
 * Settles which progress survives once a guest has signed in. The AuthenticationManager's flag
 * says that a link has just happened, and FirebasePlayer holds the guest's backup; the guest's
 * data is then either taken at once or offered in a popup whose answers call the two Keep
 * functions.
 */
#include "game/frontend/home/account_link.h"

#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/kit/notification_controller.h"

namespace game::frontend {
namespace {

// Unlocks count only beyond what a new record starts with: if that holds two characters, owning
// two is no progress and owning three is.
bool HasProgress(const FirebasePlayer& player) {
    const PlayerUnlockedDatas fresh;
    const PlayerUnlockedDatas& owned = *player.playerUnlockedDatas;
    return player.GetCurrCoin() > 0 || player.GetCurrDiamon() > 0 || player.playerData->playerProgressData.crown > 0 ||
           owned.characterUnlocked.size() > fresh.characterUnlocked.size() ||
           owned.avatarUnlocked.size() > fresh.avatarUnlocked.size() ||
           (owned.emotionUnlocked && !owned.emotionUnlocked->empty());
}

void KeepGuestData() {
    FirebasePlayer::Instance().TakePlayerDataFromGuestData();
    NotificationController::Instance()->Hide();
}

void KeepAccountData() {
    FirebasePlayer::Instance().TakePlayerDataFromOnline();
    NotificationController::Instance()->Hide();
}

}  // namespace

void ChooseDataAfterAccountLink() {
    AuthenticationManager& authentication = AuthenticationManager::Instance();
    // The exchange clears the flag even when a later check returns, so one link is handled at most
    // once.
    if (!std::exchange(authentication.IsCheckLinkingAcc, false)) return;
    const FirebasePlayer& player = FirebasePlayer::Instance();
    if (!player.backupGuestPlayerData || player.backupGuestPlayerData->currencyData.coin <= 0) return;
    HasProgress(player) ? authentication.ShowLinkDataPopup(KeepAccountData, KeepGuestData) : KeepGuestData();
}

}  // namespace game::frontend
