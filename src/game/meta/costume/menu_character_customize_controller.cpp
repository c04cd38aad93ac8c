/*
 * Dresses the menu character on two signals of FirebasePlayer, one for the selected skin and one
 * for a skin being tried on. OnCreate also applies the selected skin itself, so the character is
 * right before either signal comes.
 */
#include "game/meta/costume/menu_character_customize_controller.h"

#include "game/data/account/firebase_player.h"
#include "game/data/local/core_data.h"
#include "game/data/records/temporary_costume_data.h"

namespace game::meta {

void MenuCharacterCustomizeController::OnCreate() {
    FirebasePlayer& player = FirebasePlayer::Instance();
    player.OnSkinChange.Subscribe(this, &MenuCharacterCustomizeController::ChooseCharacter);
    player.OnSkinChangeTemporary.Subscribe(this, &MenuCharacterCustomizeController::ChooseSkinFromTemporary);
    ChooseCharacter();
}

void MenuCharacterCustomizeController::ChooseCharacter() const {
    if (const auto& record = CoreData::Instance().localPlayerData) ToggleAvatar(record->playerSelectedSkin);
}

void MenuCharacterCustomizeController::ChooseSkinFromTemporary() const {
    const std::string& triedOn = TemporaryCostumeData::Instance().skinId;
    // No skin being tried on means going back to the selected one.
    triedOn.empty() ? ChooseCharacter() : ToggleAvatar(triedOn);
}

}  // namespace game::meta
