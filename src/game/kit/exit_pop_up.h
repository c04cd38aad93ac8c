// Asks before the game quits.
#pragma once

#include "game/kit/popup_ui.h"
#include "platform/ui/button.h"

namespace game::kit {

// Yes asks the runtime to quit and does not itself close the popup; No closes the popup and
// nothing else.
class ExitPopUp : public PopupUI<ExitPopUp> {
public:
    static Template Recipe();

    Ref<Button> yesButton;
    Ref<Button> noButton;

protected:
    void OnCreate() override;

private:
    void OnButtonYesClick() { Runtime::Current().RequestQuit(); }
    void OnButtonNoClick() { Close(); }
};

}  // namespace game::kit
