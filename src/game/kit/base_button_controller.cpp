/*
 * Passes a Button's click on as an event and keeps isSelected in step with the indicators, which
 * may be absent.
 */
#include "game/kit/base_button_controller.h"

#include "platform/ui/button.h"

namespace game::kit {

void BaseButtonController::OnCreate() {
    Self().Require<Button>().onClick.Subscribe(this, [this] { onButtonClick(); });
}

void BaseButtonController::ToggleButton() {
    Log::Info("Toggle button ");
    ShowSelected(!isSelected);
    // ShowSelected has already flipped isSelected, so listeners hear only of a toggle that
    // selects.
    if (isSelected) onButtonSelected(*this);
}

void BaseButtonController::ShowSelected(bool selected) {
    isSelected = selected;
    if (selectedIndicator) selectedIndicator->SetActive(selected);
}

void GameButtonController::ToggleButton() {
    // The base goes first, so that the index follows the new state.
    BaseButtonController::ToggleButton();
    if (indexIndicator) indexIndicator->SetActive(isSelected);
}

void GameButtonController::ManualHideIndexNumber() const {
    if (indexIndicator) indexIndicator->Hide();
}

}  // namespace game::kit
