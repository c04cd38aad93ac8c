/*
 * Builds the waits that routines suspend on, and lets handles watch or stop a started one.
 * Awaiting a Wait reaches Park, which records in the Fiber the innermost coroutine and its
 * earliest time and frame.
 */
#include "platform/engine/routine.h"

#include "platform/engine/scheduler.h"
#include "platform/engine/time.h"

namespace platform::engine {

void Wait::Park(Fiber& fiber, std::coroutine_handle<> routine) {
    fiber.innermost = routine;
    fiber.dueTime = seconds + (kind == Kind::RealTime ? Time::Real() : Time::Now());
    // Parked in frame 10, an end-of-frame wait is due in 10 and the others in 11 at the earliest.
    fiber.dueFrame = Time::Frame() + (kind == Kind::EndOfFrame ? 0 : 1);
    fiber.wait = *this;
}

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.kind = Wait::Kind::EndOfFrame};
}

Wait Seconds(double seconds) {
    return {.kind = Wait::Kind::ScaledTime, .seconds = seconds};
}

Wait RealSeconds(double seconds) {
    return {.kind = Wait::Kind::RealTime, .seconds = seconds};
}

Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

Wait Until(std::function<bool()> condition, double seconds) {
    // The deadline counts from this call, not from the co_await, and once it has passed the
    // condition is not asked.
    return Until(
        [condition = std::move(condition), end = Time::Now() + seconds] { return Time::Now() >= end || condition(); });
}

bool RoutineHandle::IsRunning() const {
    const auto started = fiber.lock();
    return started && !started->ended;
}

void RoutineHandle::Stop() const {
    if (const auto started = fiber.lock()) started->Stop();
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace platform::engine
