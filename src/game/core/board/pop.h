// The little movements that make the boards' widgets lively.
#pragma once

#include "game/prelude.h"
#include "platform/engine/tween.h"

namespace game::core {

// Springs back to its own size from that scale, after a delay.
inline void Pop(Object& widget, float scale, float seconds = 0.3f, float delay = 0) {
    widget.StopTweens();
    widget.SetLocalScale(Vec3(scale));
    TweenScale(widget, Vec3(1), {.seconds = seconds, .delay = delay, .ease = Ease::OutBack});
}

}  // namespace game::core
