// The base of the popups that exist once, come in when their object is shown and leave on Close.
#pragma once

#include "game/foundation/singleton.h"
#include "game/prelude.h"
#include "platform/engine/curve.h"
#include "platform/ui/canvas.h"

namespace game::kit {

enum class PopUpAnimate { SLIDEDOWN, FADEIN, SCALE, AUTO_CLOSE, FADE_SLIDE };

// How a popup comes and goes: the part of PopupUI that is the same for every class.
class PopupMotion {
public:
    PopUpAnimate animate = PopUpAnimate::SLIDEDOWN;
    float autoCloseTime = 5;
    float animateTime = 0.3f;
    float _moveY = 1000;         // how far above its place the hidden window is
    bool destroyOnClose = true;  // otherwise it is only hidden
    Ref<Group> backGround;
    Ref<Object> window;            // without one, the popup's own object slides
    std::function<void()> onDone;  // a second after it has come in

protected:
    void BeginShowing(Component& popup);
    void BeginHiding(Component& popup);

private:
    Routine ShowAnimation(Component& popup);
    Routine HideAnimation(Component& popup);
    Routine AutoClose(Component& popup);
    void FadeBackGround(Component& popup, float alpha);
    void Slide(Component& popup, float fromY, float toY, Ease ease);
    Object& Slider(Component& popup) const { return window ? *window : popup.Self(); }

    RoutineHandle fade;
    RoutineHandle move;
    RoutineHandle hiding;
};

template <class T>
class PopupUI : public FastSingleton<T>, public PopupMotion {
public:
    void Close() { BeginHiding(*this); }

protected:
    void OnEnable() override {
        // A second copy is on its way out, and must not move the object that it leaves behind.
        if (this->IsSingleton()) BeginShowing(*this);
    }
};

}  // namespace game::kit
