#include "game/meta/costume/ingame_character_costumize.h"

#include "game/core/foundation/event_dispatcher.h"
#include "game/data/account/firebase_player.h"

namespace game::meta {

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

}  // namespace game::meta
