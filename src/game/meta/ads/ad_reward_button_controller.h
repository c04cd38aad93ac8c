// Shakes a button that offers a video, now and then, to draw the eye.
#pragma once

#include "game/core/decor/spine_animation_controller.h"

namespace game::meta {

// It goes on an object made from "economy/video_button".
class AdRewardButtonController : public Component {
public:
    std::string shakingAnim = "Shake";

private:
    void OnEnable() override { StartRoutine(IEShake()); }

    Routine IEShake() {
        while (true) {
            Self().Require<SpineAnimationController>().ChangeAnimation(shakingAnim, false);
            co_await Seconds(4.5);
        }
    }
};

}  // namespace game::meta
