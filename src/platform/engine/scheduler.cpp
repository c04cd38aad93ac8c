/*
 * Resumes started routines in two kinds of pass, one for those waiting for the end of the frame
 * and one for all others. Each Fiber checks its own wait, resumes its innermost coroutine and
 * stops once its root is done or has failed. Ended fibers stay listed until an end-of-frame pass
 * drops them.
 */
#include "platform/engine/scheduler.h"

#include "platform/engine/runtime.h"
#include "platform/engine/time.h"

namespace platform::engine {
namespace {

// Sixty sixtieths must count as a second.
constexpr double kTimeSlack = 1e-6;

}  // namespace

Fiber::Fiber(WorkKind kind, Routine routine) : kind(kind), root(std::move(routine)), innermost(root.handle) {
    root.handle.promise().fiber = this;
}

bool Fiber::IsDue() const {
    if (wait.kind == Wait::Kind::ScaledTime) return Time::Now() + kTimeSlack >= dueTime;
    if (wait.kind == Wait::Kind::RealTime) return Time::Real() + kTimeSlack >= dueTime;
    return !wait.condition || wait.condition();
}

void Fiber::Poll() {
    running = true;
    const bool survived = Guard("a routine", [this] {
        // The condition that IsDue calls may itself stop this fiber, so `ended` is read after it.
        if (!IsDue() || ended) return;
        wait = {};
        innermost.resume();
        if (root.handle.done()) root.await_resume();
    });
    running = false;
    if (ended || !survived || root.handle.done()) Stop();
}

void Fiber::Stop() {
    ended = true;
    // A coroutine can't be destroyed while it is executing, so Poll calls Stop again once it has
    // returned.
    if (running) return;
    wait = {};
    root = {};
}

Scheduler& Scheduler::Instance() {
    return *Runtime::Current().scheduler;
}

void Scheduler::Resume(bool atEndOfFrame) {
    const std::uint64_t frame = Time::Frame();
    // The count is fixed first, so routines started during this pass wait for a later one.
    for (std::size_t i = 0, count = fibers.size(); i < count; ++i) {
        Fiber& fiber = *fibers[i];
        const bool waitsForEnd = fiber.wait.kind == Wait::Kind::EndOfFrame;
        if (!fiber.ended && waitsForEnd == atEndOfFrame && fiber.dueFrame <= frame) fiber.Poll();
    }
    if (atEndOfFrame) std::erase_if(fibers, [](const auto& fiber) { return fiber->ended; });
}

void Scheduler::StopAll() {
    for (const auto& fiber : std::exchange(fibers, {})) fiber->Stop();
}

}  // namespace platform::engine
