// The base of whatever does things over time: components, objects and services.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace platform::engine {

// What ends a piece of timed work early. The end of its actor ends every kind.
enum class WorkKind { Routine, LastingRoutine, Call, Tween };

class Actor : public Referable {
public:
    ~Actor() override;

    // Runs at once to its first wait. A component's routine ends when its object is deactivated, and does not start
    // while that is inactive.
    RoutineHandle StartRoutine(Routine routine);
    // The form for a coroutine lambda, whose captures it keeps alive.
    RoutineHandle StartRoutine(std::function<Routine()> body);
    void StopAllRoutines() { StopWork(WorkKind::Routine); }

    // Like a delayed call, it survives deactivation and StopAllRoutines.
    RoutineHandle StartLastingRoutine(Routine routine);
    RoutineHandle StartLastingRoutine(std::function<Routine()> body);

    // Delayed calls, in scaled seconds.
    RoutineHandle Invoke(double delay, std::function<void()> call);
    RoutineHandle InvokeRepeating(double delay, double interval, std::function<void()> call);
    void CancelInvokes() { StopWork(WorkKind::Call); }

    // See tween.h.
    void StopTweens() { StopWork(WorkKind::Tween); }

    RoutineHandle StartWork(WorkKind kind, Routine routine);

protected:
    // Stops all work and makes every Ref read as absent.
    void Retire();

private:
    virtual bool CanStartRoutines() const { return true; }
    void StopWork(WorkKind kind);

    std::vector<std::weak_ptr<Fiber>> work;
};

}  // namespace platform::engine
