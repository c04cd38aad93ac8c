// A clock that each device counts up by itself from the session's start.
#pragma once

#include "game/core/clocks/count_down_clock_controller.h"

namespace game::core {

class TimerClockController : public BaseGameControllerObserver {
public:
    Ref<Text> clockText;
    int currentTime = 0;

    void GameSessionStart() override {
        currentTime = 0;
        CancelInvokes();
        InvokeRepeating(0, 1, [this] { clockText->text = FormatClock(++currentTime); });
    }
    void GameSessionEnd() override { CancelInvokes(); }
};

}  // namespace game::core
