// Keeps a device's started routines and resumes each when its wait is over. Internal to the engine.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/actor.h"

namespace platform::engine {

// A started routine, together with the chain of routines it is waiting on.
struct Fiber {
    Fiber(WorkKind kind, Routine root);

    // Runs on from the last wait, if that is over.
    void Poll();
    void Stop();

    WorkKind kind;
    Routine root;
    std::coroutine_handle<> innermost;
    Wait wait;
    double dueTime = 0;
    std::uint64_t dueFrame = 0;
    bool running = false;
    bool ended = false;

private:
    bool IsDue() const;
};

class Scheduler {
public:
    static Scheduler& Instance();

    void Add(std::shared_ptr<Fiber> fiber) { fibers.push_back(std::move(fiber)); }
    // Both go through the routines in the order in which they were started.
    void ResumeWaiting() { Resume(false); }
    void ResumeAtEndOfFrame() { Resume(true); }
    void StopAll();

private:
    void Resume(bool atEndOfFrame);

    std::vector<std::shared_ptr<Fiber>> fibers;
};

}  // namespace platform::engine
