#include "game/meta/costume/ingame_character_costumize.h"

namespace game::meta {

void IngameCharacterCostumize::SetVisual(std::string_view skinId) const {
    Log::Info("Set visual ingame here");
    if (characterCustomize) characterCustomize->ChooseItem(skinId);
}

}  // namespace game::meta
