/*
 * Adds the popup to the root of "popups/game_over", binds its overlay and panel, and sets values
 * for the shared PopupUI base, which holds the behaviour.
 */
#include "game/frontend/popups/game_over_ui.h"

namespace game::frontend {

Template GameOverUI::Recipe() {
    return {"popups/game_over", [](Object& root) {
                auto& popup = root.Add<GameOverUI>();
                popup.backGround = root.Find<Group>("Overlay");
                popup.window = root.Find("Panel");
                popup._moveY = 1500;
                popup.animate = PopUpAnimate::AUTO_CLOSE;
                popup.autoCloseTime = 3;
            }};
}

}  // namespace game::frontend
