// A character who speaks to the player in a bubble over a dimmed screen. A tap, or a time-out, ends the bubble.
#pragma once

#include "game/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/text.h"

namespace game::frontend {

class CharacterShowTextIntutorial : public Component {
public:
    Ref<Text> txtShow;
    Ref<Object> character;
    Ref<Object> bubbleText;
    Ref<Object> textTabToContinue;
    Ref<Box> bgDen;          // the dimming
    Ref<Button> btnEndStep;  // the whole screen
    float timeOut = 2;
    bool needTimeOut = false;
    std::function<void()> actionWait;
    std::string text;
    // Rectangles that stand out of the dimming, and the masks that go with them.
    std::vector<Ref<Object>> listHightlight;
    std::vector<Ref<Object>> listMask;
    Color blurColor = Color::Hex(0x140A40, 0.6f);
    Color clearColor = Color::Hex(0x140A40, 0);

    // `action` runs once, when the player taps the bubble away or, with `withTimeOut`, after `seconds`.
    void ShowText(std::string shown, std::function<void()> action, bool withTimeOut, float seconds);
    bool IsShowing() const { return bubbleText->IsActive(); }

protected:
    void OnCreate() override;

private:
    void ShowBuble();
    void OnTextDone();
    void AddListenerBtn();
    void WaitEndTimeOut();
    void HidenShow();

    RoutineHandle pendingTimeOut;
};

}  // namespace game::frontend
