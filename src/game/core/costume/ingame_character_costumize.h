// Makes a character's skin follow the costume text of its player.
#pragma once

#include "game/core/costume/character_selector.h"

namespace game::core {

class IngameCharacterCostumize : public Component {
public:
    Ref<CharacterSelector> characterCustomize;  // may be absent

    // The costume text is a plain skin id.
    void SetVisualFromJson(std::string_view costume) const { SetVisual(costume); }
    void SetVisual(std::string_view skinId) const;

protected:
    void OnCreate() override;
};

}  // namespace game::core
