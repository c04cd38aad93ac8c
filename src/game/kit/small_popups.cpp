/*
 * Swaps an error panel with the panel that opened it, and switches between the two boxes about a
 * room. `caller` must be set before Show, because opening hides it and answering, by the button or
 * by going back, shows it again.
 */
#include "game/kit/small_popups.h"

namespace game::kit {

void Shadow::Wire(Object& dimmer) {
    Graphic& image = dimmer.Require<Graphic>();
    image.SetEnabled(false);
    dimmer.Add<Shadow>().image = image;
}

EmptyErrorPopup& EmptyErrorPopup::Wire(Object& panel) {
    auto& popup = panel.Add<EmptyErrorPopup>();
    popup.okButton = panel.Find<Button>("Window/Buttons/Ok");
    panel.Require<BackHandler>().onBack.Subscribe(&popup, &EmptyErrorPopup::BackToCaller);
    panel.Hide();
    return popup;
}

void EmptyErrorPopup::Show() {
    caller->Hide();
    // Without a Shadow in the scene the error opens undimmed.
    if (Ref<Shadow> shadow = Shadow::Instance()) shadow->image->SetEnabled(true);
    Self().Show();
}

void EmptyErrorPopup::OnCreate() {
    okButton->onClick.Subscribe(this, &EmptyErrorPopup::BackToCaller);
}

void EmptyErrorPopup::BackToCaller() {
    Hide();
    caller->Show();
}

// Both switches hide the other box whatever `isOn` is, so passing false closes both.
void SmallPopupController::TurnPasswordInput(bool isOn) const {
    passwordInputComponent->SetActive(isOn);
    roomIsFullComponent->Hide();
}

void SmallPopupController::TurnRoomIsFull(bool isOn) const {
    passwordInputComponent->Hide();
    roomIsFullComponent->SetActive(isOn);
}

}  // namespace game::kit
