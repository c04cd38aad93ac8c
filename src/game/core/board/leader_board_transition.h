// Brings a board in over the match.
#pragma once

#include "game/prelude.h"
#include "platform/engine/tween.h"
#include "platform/ui/canvas.h"

namespace game::core {

// When its object is shown, that slides down from above the window.
class LeaderBoardTransition : public Component {
public:
    static constexpr float TransitionTime = 0.3f;

protected:
    void OnEnable() override {
        Self().SetLocalPosition(kUp * Canvas::ScreenSize().y);
        TweenLocalPosition(Self(), Vec3(0), {.seconds = TransitionTime, .ease = Ease::Linear});
    }
};

}  // namespace game::core
