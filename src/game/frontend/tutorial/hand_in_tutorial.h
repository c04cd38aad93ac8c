// A hand that points at a button, and takes the tap that was meant for it.
#pragma once

#include "game/prelude.h"
#include "platform/engine/animation/animator.h"
#include "platform/ui/button.h"

namespace game::frontend {

class HandInTutorial : public Component {
public:
    Ref<Object> rectTransform;  // the hand's picture
    Ref<Animator> animator;     // "show" and "stopshow"
    Ref<Button> btnClick;       // laid over the target, and invisible
    Vec3 pos{0};                // where the hand rests

    // The tap on the target runs `callback` instead of the target's own action, and then the hand goes.
    void ShowHandInTut(Object& target, std::function<void()> callback);
    // Its button goes too, so that no tap is caught over what comes next.
    void StopShowHand();
    bool IsShowing() const { return rectTransform->IsActive(); }

protected:
    void OnCreate() override;
};

}  // namespace game::frontend
