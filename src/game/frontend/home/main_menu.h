// The home panel: the ways into a series, and what the player is asked on arriving.
#pragma once

#include "game/core/animation/play_animation_on_click_controller.h"
#include "game/frontend/home/quick_play_mode.h"
#include "game/frontend/home/shop_buttons.h"
#include "platform/ui/button.h"

namespace game::frontend {

// It must stay active while the panel is hidden: a player can arrive on another panel.
class MainMenu : public Component {
public:
    Ref<Object> panel;  // made from "home/main_panel"
    Ref<QuickPlayMode> quickPlayModeController;
    Ref<PlayAnimationOnClickController> playAnimationOnClickController;
    Ref<ShopButtons> shopButtons;

    void OnButtonQuickPlayClick() const;
    // To the list of rooms.
    static void OnButtonCustomClick();
    // Starts a random series at once, unless the player wants to choose its games.
    static void OnButtonTrainingClick(bool chooseGames);
    // The first-launch tutorial, for a newcomer; for anybody else it is over for good.
    void CheckShowTutorial();

protected:
    void OnStart() override;

private:
    void SetupUI();
};

}  // namespace game::frontend
