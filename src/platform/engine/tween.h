// Moves a value from one place to another over time. A tween ends with its owner, and can be awaited or stopped.
#pragma once

#include <functional>

#include "platform/engine/curve.h"
#include "platform/engine/object.h"

namespace platform::engine {

struct TweenOptions {
    float seconds = 0;
    float speed = 0;  // units or degrees a second; above 0, it decides the duration
    float delay = 0;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    std::function<void()> onComplete;  // not called for a tween that is stopped
};

// Gives `apply` each value on the way, the last one exactly. T is float, Vec2, Vec3, Quat or Color.
template <class T>
RoutineHandle Tween(Actor& owner, T from, T to, std::type_identity_t<std::function<void(T)>> apply,
                    TweenOptions options);

// These start from where the object is when the delay is over.
RoutineHandle TweenPosition(Object& object, Vec3 to, TweenOptions options);
RoutineHandle TweenLocalPosition(Object& object, Vec3 to, TweenOptions options);
RoutineHandle TweenRotation(Object& object, Quat to, TweenOptions options);
RoutineHandle TweenLocalRotation(Object& object, Quat to, TweenOptions options);
RoutineHandle TweenScale(Object& object, Vec3 to, TweenOptions options);

}  // namespace platform::engine
