// Asks before the game quits.
#pragma once

#include "game/frontend/popups/popup_ui.h"
#include "platform/ui/button.h"

namespace game::frontend {

class ExitPopUp : public PopupUI<ExitPopUp> {
public:
    static Template Recipe();

    Ref<Button> yesButton;
    Ref<Button> noButton;

protected:
    void OnCreate() override;

private:
    // Yes only asks the runtime to quit and does not close the popup itself; No closes the popup
    // and the game goes on.
    void OnButtonYesClick() { Runtime::Current().RequestQuit(); }
    void OnButtonNoClick() { Close(); }
};

}  // namespace game::frontend
