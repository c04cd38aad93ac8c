// Buttons that can be selected, such as the cards of a list of games or of a shop.
#pragma once

#include "game/prelude.h"
#include "platform/ui/text.h"

namespace game::core {
struct Game;
}

namespace game::kit {

// It goes beside a Button. A click only tells of itself: the list decides what is selected.
class BaseButtonController : public Component {
public:
    Ref<Object> selectedIndicator;
    bool isSelected = false;

    Event<> onButtonClick;
    Event<BaseButtonController&> onButtonSelected;  // only by ToggleButton

    virtual void ToggleButton();
    virtual void ManualActive() { ShowSelected(true); }
    virtual void ManualDeactivate() { ShowSelected(false); }

protected:
    void OnCreate() override;

private:
    void ShowSelected(bool selected);
};

// A mini-game's card, which shows its place in the series while it is selected.
class GameButtonController : public BaseButtonController {
public:
    const Game* game = nullptr;
    Ref<Object> indexIndicator;
    Ref<Text> indexText;

    void ToggleButton() override;
    void ManualHideIndexNumber() const;
};

}  // namespace game::kit
