// The base of the widgets that answer to touches.
#pragma once

#include "platform/engine/event.h"
#include "platform/ui/keys.h"
#include "platform/ui/widget.h"

namespace platform::ui {

// A touch as the control that it began on sees it.
struct Pointer {
    Vec2 position{0};  // on the screen
    Vec2 local{0};     // from the middle of the control
    Vec2 area{0};      // the control's size
    bool inside = true;
};

// It takes the touches that begin on its rectangle or on a box below it, one at a time.
class Control : public Widget {
public:
    bool interactable = true;
    Key key = Key::None;  // works it like a touch on its middle. Escape makes it a handler of the back key

    Event<> onPress;
    Event<> onRelease;  // also when the touch is taken away; a stick still reads as it was pulled

    bool IsHeld() const { return held; }
    // How much smaller it is drawn because it is pressed.
    virtual float Dip() const { return 0; }

protected:
    virtual void OnPress(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    // A touch that was taken away ends outside.
    virtual void OnRelease(const Pointer& /*pointer*/) {}
    // Whether a list around it may take over a touch that has begun to move.
    virtual bool YieldsToScrolling() const { return true; }

private:
    friend class Grip;

    void Join(Widgets& widgets) override { widgets.control = this; }

    bool held = false;
};
BOOST_DESCRIBE_STRUCT(Control, (), (interactable, key))

// One press of the back key goes to one handler: the topmost that wants it. Those on no canvas are the lowest.
// With no subscriber it swallows the press, as a popup that must be answered does.
class BackHandler : public Widget {
public:
    std::function<bool()> when;  // left out, it always wants it
    Event<> onBack;

private:
    void Join(Widgets& widgets) override { widgets.back = this; }
};
BOOST_DESCRIBE_STRUCT(BackHandler, (), ())

}  // namespace platform::ui
