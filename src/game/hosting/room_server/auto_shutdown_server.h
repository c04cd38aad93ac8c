// Closes a room that nobody is in, or that never gets to a series, so that it does not hold its slot for good.
#pragma once

#include "game/foundation/singleton.h"

namespace game::hosting {

// It runs from its first use, and counts only while the room is open: a process that waits for one is not idle.
class AutoShutdownServer final : public Actor, public SingletonDataClass<AutoShutdownServer> {
public:
    AutoShutdownServer();

    // In seconds. The remote configuration replaces the first two.
    float TIME_AUTO_SHUTDOWN_NORMAL = 20;
    float TIME_AUTO_SHUTDOWN_FOR_REPLAY = 150;
    float TIME_AUTO_SHUTDOWN_WHEN_STUCK = 3600;

private:
    Routine IELoadTimeouts();
    void Count(float seconds);
    void ResetCounter() { noConnectionTimeCounter = 0; }
    void SetTimeoutWaitForReplay();
    void CheckToShutdownWhenStuck() const;

    float currTimeout = TIME_AUTO_SHUTDOWN_NORMAL;
    float noConnectionTimeCounter = 0;
    float aliveTimeCounter = 0;  // since the room opened, or its last series started
};

}  // namespace game::hosting
