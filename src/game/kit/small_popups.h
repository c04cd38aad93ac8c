// The little boxes that the menus open beside the scene's main popup.
#pragma once

#include "game/foundation/singleton.h"
#include "game/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"

namespace game::kit {

// The dimming behind them. A popup enables the image when it opens and disables it when it closes.
class Shadow : public FastSingleton<Shadow> {
public:
    // For an object made from "ui/dimmer".
    static void Wire(Object& dimmer);

    Ref<Graphic> image;
};

// An error that takes the place of the panel that opened it, until it is answered.
class EmptyErrorPopup : public Component {
public:
    // For an object made from "popups/error", which takes the parameter "text".
    static EmptyErrorPopup& Wire(Object& panel);

    Ref<Object> caller;
    Ref<Button> okButton;

    void Show();

protected:
    void OnCreate() override;

private:
    void BackToCaller();
};

// Asks for a room's password, or says that the room is full.
class SmallPopupController : public Component {
public:
    Ref<Object> passwordInputComponent;
    Ref<Object> roomIsFullComponent;

    void TurnPasswordInput(bool isOn) const;
    void TurnRoomIsFull(bool isOn) const;
};

}  // namespace game::kit
