/*
 * Runs each tween as a routine that applies an eased value once a frame until its time is up, then
 * applies the target itself. Tween supplies a fixed starting value, while TweenPose supplies a
 * getter that is read later. Both hand the routine to StartWork, which ties it to its owner.
 */
#include "platform/engine/tween.h"

#include "platform/engine/time.h"

namespace platform::engine {
namespace {

template <class T>
float Distance(T from, T to) {
    return glm::distance(from, to);
}

float Distance(Quat from, Quat to) {
    return Angle(from, to);
}

float Distance(Color from, Color to) {
    return glm::distance(from.ToVec4(), to.ToVec4());
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle across a wait.
template <class T>
Routine RunTween(std::function<T()> origin, T to, std::function<void(T)> apply, TweenOptions options) {
    if (options.delay > 0) co_await (options.unscaled ? RealSeconds(options.delay) : Seconds(options.delay));

    const T from = origin();
    // A speed wins over `seconds`: from 0 to 10 at speed 4 takes 2.5 seconds.
    const double seconds = options.speed > 0 ? Distance(from, to) / options.speed : options.seconds;
    for (double elapsed = 0;;) {
        co_await NextFrame();
        elapsed += options.unscaled ? Time::UnscaledDelta() : Time::Delta();
        // With 0.5 seconds and frames of 0.2, values are applied at 0.4 and 0.8 of the way, and
        // the third frame ends the loop. A duration of 0 leaves here too, before the division, so
        // even that tween takes one frame.
        if (seconds <= 0 || elapsed >= seconds) break;
        apply(LerpUnclamped(from, to, Eased(options.ease, static_cast<float>(elapsed / seconds))));
    }
    apply(to);
    if (options.onComplete) options.onComplete();
}

template <class T, class Getter>
RoutineHandle TweenPose(Object& object, Getter get, void (Object::*set)(T), T to, TweenOptions options) {
    // Both bindings hold a plain pointer to the object, which is why the work is started on that
    // same object.
    return object.StartWork(WorkKind::Tween, RunTween<T>(std::bind_front(get, &object), to,
                                                         std::bind_front(set, &object), std::move(options)));
}

}  // namespace

// type_identity_t keeps `apply` out of deduction, so T comes from the two values and a lambda can
// be passed.
template <class T>
RoutineHandle Tween(Actor& owner, T from, T to, std::type_identity_t<std::function<void(T)>> apply,
                    TweenOptions options) {
    return owner.StartWork(WorkKind::Tween,
                           RunTween<T>([from] { return from; }, to, std::move(apply), std::move(options)));
}

// The template's body is only in this file, so another value type needs its own line here.
template RoutineHandle Tween(Actor&, float, float, std::function<void(float)>, TweenOptions);
template RoutineHandle Tween(Actor&, Vec2, Vec2, std::function<void(Vec2)>, TweenOptions);
template RoutineHandle Tween(Actor&, Vec3, Vec3, std::function<void(Vec3)>, TweenOptions);
template RoutineHandle Tween(Actor&, Quat, Quat, std::function<void(Quat)>, TweenOptions);
template RoutineHandle Tween(Actor&, Color, Color, std::function<void(Color)>, TweenOptions);

RoutineHandle TweenPosition(Object& object, Vec3 to, TweenOptions options) {
    return TweenPose(object, &Object::Position, &Object::SetPosition, to, std::move(options));
}

RoutineHandle TweenLocalPosition(Object& object, Vec3 to, TweenOptions options) {
    return TweenPose(object, &Object::LocalPosition, &Object::SetLocalPosition, to, std::move(options));
}

RoutineHandle TweenRotation(Object& object, Quat to, TweenOptions options) {
    return TweenPose(object, &Object::Rotation, &Object::SetRotation, to, std::move(options));
}

RoutineHandle TweenLocalRotation(Object& object, Quat to, TweenOptions options) {
    return TweenPose(object, &Object::LocalRotation, &Object::SetLocalRotation, to, std::move(options));
}

RoutineHandle TweenScale(Object& object, Vec3 to, TweenOptions options) {
    return TweenPose(object, &Object::LocalScale, &Object::SetLocalScale, to, std::move(options));
}

}  // namespace platform::engine
