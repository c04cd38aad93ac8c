// What stands beside a transform smoother on characters and moving props.
#pragma once

#include "game/prelude.h"
#include "platform/net/smoothing/transform_smoother.h"

namespace game::core {

// Switches the smoother between the send rates for standing and for moving. With no smoother it does nothing.
class InGameSmoothSyncTurning final : public Component {
public:
    int lowSendRate = 5;
    int highSendRate = 30;

    void SetLowSendRate() { SetSendRate(lowSendRate); }
    void SetHighSendRate() { SetSendRate(highSendRate); }
    void ChangeToStaticState() { SetLowSendRate(); }
    void ChangeToDynamicState() { SetHighSendRate(); }

private:
    void SetSendRate(int rate);
};

// On the phone that owns the character: holds its smoother, if it has one, from a pause until a second after.
class SmoothSyncProcessOnPause final : public Component {
private:
    void OnPause(bool paused) override;

    RoutineHandle resuming;
};

}  // namespace game::core
