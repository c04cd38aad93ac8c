// A lively way for something to appear.
#pragma once

#include "game/prelude.h"
#include "platform/engine/tween.h"

namespace game::core {

// Shows the object, and lets it spring up to a scale of 1.
inline void PopIn(Object& object) {
    object.Show();
    object.StopTweens();
    object.SetLocalScale(Vec3(0.3f));
    TweenScale(object, Vec3(1), {.seconds = 0.3f, .ease = Ease::OutBack});
}

}  // namespace game::core
