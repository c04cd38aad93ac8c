// Keeps the character of the home and shop screens in the selected skin, or in the one being tried on.
#pragma once

#include "game/core/costume/character_selector.h"

namespace game::meta {

class MenuCharacterCustomizeController : public Component {
public:
    Ref<CharacterSelector> _characterSelector;

    // Does nothing before the player's records are loaded.
    void ChooseCharacter() const;
    void ChooseSkinFromTemporary() const;
    void ToggleAvatar(std::string_view skinId) const { _characterSelector->ChooseItem(skinId); }

protected:
    void OnCreate() override;
};

}  // namespace game::meta
