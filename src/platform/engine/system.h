// A service that takes part in the frame.
#pragma once

#include "platform/engine/actor.h"

namespace platform::engine {

// In the order of a frame. Requested scenes load before the first.
enum class Phase {
    Receive,  // network messages and cloud answers arrive
    Input,    // touches and keys reach the widgets
    Physics,  // none or several times a frame, each after the components' physics step
    Animate,  // after the updates and the routines: animators and agents
    Layout,   // after the late updates
    Send,     // after the frame's end and its destructions
};

class System : public Actor {
public:
    // Systems run in the order in which they were first used.
    virtual void OnPhase(Phase phase) = 0;
};

}  // namespace platform::engine
