/*
 * Writes the player's balances into whichever labels have been set, at each currency change the
 * player reports and at each enable.
 */
#include "game/meta/currency/currency_panel.h"

#include "game/data/account/firebase_player.h"
#include "game/meta/stamina/stamina_config_data_holder.h"

namespace game::meta {

void CurrencyPanel::OnCreate() {
    FirebasePlayer::Instance().onCurrencyDataChange.Subscribe(this, &CurrencyPanel::UpdateUIData);
}

void CurrencyPanel::UpdateUIData() const {
    const FirebasePlayer& player = FirebasePlayer::Instance();
    // A label that is not set is skipped, so an update may run before the owner has assigned any.
    if (coinTxt) coinTxt->text = std::to_string(player.GetCurrCoin());
    if (diamondTxt) diamondTxt->text = std::to_string(player.GetCurrDiamon());
    if (staminaTxt) {
        staminaTxt->text = fmt::format("{}/{}", player.GetCurrStamina(), StaminaConfigDataHolder::GetMaxStamina());
    }
}

}  // namespace game::meta
