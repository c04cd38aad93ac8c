// The home scene's stack of panels: one is shown at a time, and Back returns to the one before it.
#pragma once

#include "game/foundation/singleton.h"
#include "platform/ui/button.h"

namespace game::frontend {

// It decides what the top bar shows.
enum class UIState { Home, Outfit, SkinShop, Shop, Friends, Training, Multiplayer, NONE };

class UISequenceController : public FastSingleton<UISequenceController> {
public:
    Ref<Object> mainPanel;
    Ref<Object> singlePlayerPanel;
    // A player who left the scene from one of these comes back to it, so their names must contain "Multiplayer" and
    // "CreateRoom".
    Ref<Object> multiPlayerPanel;
    Ref<Object> createRoomPanel;

    void ChangeTo(Object& panel, UIState state);
    // Does nothing on the home panel, or under a popup.
    void Back();

    // Absent until the scene has started.
    const Ref<Object>& CurrentPanel() const { return current.panel; }
    bool IsAtHomeScreen() const { return mainPanel->IsActive(); }
    bool IsAtListRoomPanel() const { return multiPlayerPanel->IsActive(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    struct Step {
        Ref<Object> panel;
        UIState state = UIState::Home;
    };

    void Enter(const Step& step);
    void RestoreLastPanel(const std::string& lastPanel);

    Step current;
    std::vector<Step> previousPanels;
};

// The base of the panels that lead on from the home panel. It goes on an object made from "home/sub_panel".
class BaseMainMenuUIController : public Component {
protected:
    void OnStart() override;

    Ref<Button> backButton;  // it takes the back key too
};

}  // namespace game::frontend
