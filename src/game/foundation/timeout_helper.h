// Time-outs that outlive the scene that started them.
#pragma once

#include "game/foundation/singleton.h"

namespace game::foundation {

class TimeoutHelper : public Actor, public SingletonDataClass<TimeoutHelper> {
public:
    // Several may run at once.
    void StartTimeOut(float seconds, std::function<void()> onTimeOut) { Invoke(seconds, std::move(onTimeOut)); }
    // Cancels them all.
    void StopTimeOut() { CancelInvokes(); }
};

}  // namespace game::foundation
