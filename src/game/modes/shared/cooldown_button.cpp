/*
 * Counts a button's rest down on each frame and lets a press through only when none is left. The
 * on-screen button's press leads to OnClick, which starts the rest and tells the listeners.
 */
#include "game/modes/shared/cooldown_button.h"

#include "game/core/match/global_game_manager.h"
#include "game/core/players/base_player_controller.h"

namespace game::modes {

void CooldownButton::OnClick() {
    if (!CanClick()) return;
    // Before the listeners hear of it, so a click that one of them causes is refused while a
    // cooldown is set.
    ResetTime();
    onBtnClick();
}

void CooldownButton::OnUpdate() {
    // The clamp stops at exactly 0, which CanClick compares with. It also applies a shortened
    // cooldown at once: 4 seconds left become 2 if the cooldown drops to 2.
    currTime = std::clamp(currTime - Time::Delta(), 0.f, cooldown);
    if (fillImg) fillImg->fill = Fill();
}

void CooldownButtonInputUI::OnCreate() {
    if (!cooldownScript) cooldownScript = GetComponent<CooldownButton>();
    if (!button) button = GetComponent<Button>();
    button->onPress.Subscribe(this, [this] { cooldownScript->OnClick(); });
}

void CooldownButtonInputUI::OnUpdate() {
    // Without a local player only the cooldown decides.
    const auto player = GlobalGameManager::LocalPlayerController();
    button->interactable = cooldownScript->CanClick() && (!player || player->CanPressButton());
}

}  // namespace game::modes
