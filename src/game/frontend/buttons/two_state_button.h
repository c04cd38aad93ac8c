// A button that takes a second look once pressed, and stays pressed until it is hidden. In a room whose games are
// chosen it waits a second before it takes a press; in a room of random games it takes none.
#pragma once

#include "game/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/text.h"

namespace game::frontend {

struct ButtonStateData {
    std::string sprite;
    std::string text;
};
BOOST_DESCRIBE_STRUCT(ButtonStateData, (), (sprite, text))

class TwoStateButton : public Component {
public:
    // It goes beside a Button; a picture and a label below it may show its states.
    static void Wire(Object& object, ButtonStateData startState, ButtonStateData clickedState);

    static constexpr float kWait = 1;  // seconds before a shown button takes a press

    Ref<Button> button;
    Ref<Image> buttonImg;
    Ref<Text> buttonTxt;
    ButtonStateData startState;
    ButtonStateData clickedState;

    void EnableInteracable() const { button->interactable = true; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override {
        CancelInvokes();
        Reset();
    }

private:
    void ShowState(const ButtonStateData& state) const;
    void Reset() const;
};

}  // namespace game::frontend
