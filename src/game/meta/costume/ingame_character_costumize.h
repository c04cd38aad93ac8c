// Makes a character's skin follow the costume text of its player.
#pragma once

#include "game/meta/costume/character_selector.h"

namespace game::meta {

class IngameCharacterCostumize : public Component {
public:
    Ref<CharacterSelector> characterCustomize;  // may be absent

    // The costume text is a plain skin id.
    void SetVisualFromJson(std::string_view costume) const { SetVisual(costume); }
    void SetVisual(std::string_view skinId) const;

protected:
    void OnCreate() override;
};

}  // namespace game::meta
