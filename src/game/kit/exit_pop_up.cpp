/*
 * Builds the quit question from its template and wires its two answers. OnCreate uses the buttons
 * that the recipe's function finds, so it has to run after that function has filled them in.
 */
#include "game/kit/exit_pop_up.h"

namespace game::kit {

Template ExitPopUp::Recipe() {
    return {"popups/exit", [](Object& root) {
                auto& popup = root.Add<ExitPopUp>();
                popup.backGround = root.Find<Group>("Overlay");
                popup.window = root.Find("Panel");
                popup._moveY = 1500;
                popup.yesButton = root.Find<Button>("Panel/Window/Buttons/Yes");
                popup.noButton = root.Find<Button>("Panel/Window/Buttons/No");
            }};
}

void ExitPopUp::OnCreate() {
    PopupUI::OnCreate();
    yesButton->onClick.Subscribe(this, &ExitPopUp::OnButtonYesClick);
    noButton->onClick.Subscribe(this, &ExitPopUp::OnButtonNoClick);
}

}  // namespace game::kit
