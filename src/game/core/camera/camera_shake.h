// Shakes its object for a while.
#pragma once

#include "game/prelude.h"

namespace game::core {

class CameraShake : public Component {
public:
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;
    bool isCamFollow = false;  // a follow camera moves the object meanwhile

    // Ignored while a shake runs.
    void Shake(float duration) {
        if (!IsShaking()) shaking = StartRoutine(IEShake(duration));
    }
    // Leaves the object where it is.
    void EndShake() { shaking.Stop(); }
    bool IsShaking() const { return shaking.IsRunning(); }

private:
    Routine IEShake(float shakeDuration) {
        Vec3 originalPos = Self().LocalPosition();
        for (; shakeDuration > 0; shakeDuration -= Time::Delta() * decreaseFactor) {
            if (isCamFollow) originalPos = Self().LocalPosition();
            Self().SetLocalPosition(originalPos + Random::InsideUnitSphere() * shakeAmount);
            co_await NextFrame();
        }
        Self().SetLocalPosition(originalPos);
    }

    RoutineHandle shaking;
};
BOOST_DESCRIBE_STRUCT(CameraShake, (), (shakeAmount, decreaseFactor, isCamFollow))

}  // namespace game::core
