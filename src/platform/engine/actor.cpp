/*
 * Wraps routines, delayed calls and repeating calls as fibers, hands them to the scheduler and
 * ends them with their actor. The starting methods all come down to StartWork, which records a
 * weak pointer to the fiber. StopWork and Retire work from that record.
 */
#include "platform/engine/actor.h"

#include "platform/engine/describe.h"
#include "platform/engine/log.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/time.h"

namespace platform::engine {
namespace {

// A coroutine lambda reads its captures through the closure object, so the closure sits in this
// outer frame until the inner routine is done.
Routine RunClosure(std::function<Routine()> body) {
    co_await body();
}

Routine CallLater(double delay, std::function<void()> call) {
    co_await Seconds(delay);
    call();
}

Routine CallRepeatedly(double delay, double interval, std::function<void()> call) {
    // Counted from when each call was due, so that the beat does not drift with the frame rate.
    for (double due = Time::Now() + delay;; due += interval) {
        // Started at 10 with delay 1 and interval 0.5, calls are due at 11, 11.5 and 12; if the
        // first comes at 11.02, the next wait is 0.48.
        co_await Seconds(due - Time::Now());
        Guard("a repeating call", call);
    }
}

}  // namespace

Actor::~Actor() {
    Retire();
}

RoutineHandle Actor::StartRoutine(Routine routine) {
    if (CanStartRoutines()) return StartWork(WorkKind::Routine, std::move(routine));
    Log::Warning("A routine of {} did not start: its object is inactive", TypeName(typeid(*this)));
    return {};
}

RoutineHandle Actor::StartRoutine(std::function<Routine()> body) {
    return StartRoutine(RunClosure(std::move(body)));
}

RoutineHandle Actor::StartLastingRoutine(Routine routine) {
    return StartWork(WorkKind::LastingRoutine, std::move(routine));
}

RoutineHandle Actor::StartLastingRoutine(std::function<Routine()> body) {
    return StartLastingRoutine(RunClosure(std::move(body)));
}

RoutineHandle Actor::Invoke(double delay, std::function<void()> call) {
    return StartWork(WorkKind::Call, CallLater(delay, std::move(call)));
}

RoutineHandle Actor::InvokeRepeating(double delay, double interval, std::function<void()> call) {
    return StartWork(WorkKind::Call, CallRepeatedly(delay, interval, std::move(call)));
}

RoutineHandle Actor::StartWork(WorkKind kind, Routine routine) {
    const auto fiber = std::make_shared<Fiber>(kind, std::move(routine));
    std::erase_if(work, [](const auto& earlier) { return earlier.expired(); });
    work.push_back(fiber);
    Scheduler::Instance().Add(fiber);
    // Polled after it is recorded, so that a body which stops its actor's work at once finds
    // itself in the list.
    fiber->Poll();
    return RoutineHandle(fiber);
}

void Actor::StopWork(WorkKind kind) {
    // Walks a copy, so that a change to the list while a fiber stops cannot upset the loop.
    for (const auto& entry : std::vector(work)) {
        const auto fiber = entry.lock();
        if (fiber && fiber->kind == kind) fiber->Stop();
    }
}

void Actor::Retire() {
    Expire();
    for (const auto& entry : std::exchange(work, {})) RoutineHandle(entry).Stop();
}

}  // namespace platform::engine
