/*
 * Switches a button between its two looks and decides when it can be pressed. Wire stores both
 * looks and shows the first; OnEnable locks the button and may schedule its unlocking, a press
 * locks it in the second look, and OnDisable drops any pending unlock and restores the first.
 */
#include "game/frontend/buttons/two_state_button.h"

#include "game/room/state/current_room_data_holder.h"

namespace game::frontend {

void TwoStateButton::Wire(Object& object, ButtonStateData startState, ButtonStateData clickedState) {
    auto& two = object.Add<TwoStateButton>();
    two.buttonImg = object.GetComponentInChildren<Image>();
    two.buttonTxt = object.GetComponentInChildren<Text>();
    two.startState = std::move(startState);
    two.clickedState = std::move(clickedState);
    two.ShowState(two.startState);
}

void TwoStateButton::OnCreate() {
    button = Self().Require<Button>();
    button->onClick.Subscribe(this, [this] {
        CancelInvokes();  // pressed, it stays so
        ShowState(clickedState);
        button->interactable = false;
    });
}

void TwoStateButton::OnEnable() {
    // Needed at each showing, because Reset leaves the button interactable when it is hidden.
    button->interactable = false;
    if (room::CurrentRoomDataHolder::Instance().roomType == room::RoomType::SELECT_GAME)
        Invoke(kWait, [this] { EnableInteracable(); });
}

void TwoStateButton::ShowState(const ButtonStateData& state) const {
    // Either part may be missing, since Wire takes whatever picture and label it finds.
    if (buttonImg) buttonImg->sprite = state.sprite;
    if (buttonTxt) buttonTxt->text = state.text;
}

void TwoStateButton::Reset() const {
    ShowState(startState);
    button->interactable = true;
}

}  // namespace game::frontend
