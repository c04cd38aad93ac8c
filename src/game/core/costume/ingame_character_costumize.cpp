#include "game/core/costume/ingame_character_costumize.h"

#include "game/data/account/firebase_player.h"
#include "game/foundation/event_dispatcher.h"

namespace game::core {

void IngameCharacterCostumize::OnCreate() {
    // The daily gift may have been a skin, which is then the selected one.
    EventDispatcher::RegisterListener(EventID::CollectDailyReward, this, [this](const auto&...) {
        SetVisual(FirebasePlayer::Instance().playerData->playerSelectedSkin);
    });
}

void IngameCharacterCostumize::SetVisual(std::string_view skinId) const {
    Log::Info("Set visual ingame here");
    if (characterCustomize) characterCustomize->ChooseItem(skinId);
}

}  // namespace game::core
