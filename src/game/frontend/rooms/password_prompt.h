// Asks for a locked room's password. The phone does not know it: a try is a join, which the room's server may refuse.
#pragma once

#include "game/frontend/rooms/room_card_controller.h"
#include "game/kit/small_popups.h"
#include "platform/ui/text_input.h"

namespace game::frontend {

// The password input of the small popup.
class EnterPasswordController : public Component {
public:
    Ref<RoomCardController> roomCardController;  // of the room that is being entered

    void InvokeJoinRoomEvent();
    void ShowIncorrectPassword();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Routine IEShowIncorrectPassword();

    Ref<TextInput> passwordTextField;
    Ref<Object> passwordIncorrect;
};

// The window around that input, with the room's card.
class PasswordInputScreenController : public Component {
public:
    // For an object made from "rooms/password_screen".
    static PasswordInputScreenController& Wire(Object& screen, SmallPopupController& smallPopup);

    void Open(const GameContainer& room);
    void DeactivatePasswordInput() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A card of its own, which no refresh of the list can take away.
    Ref<RoomCardController> passwordRoomCard;
    Ref<SmallPopupController> smallPopup;
    Ref<EnterPasswordController> input;
};

}  // namespace game::frontend
