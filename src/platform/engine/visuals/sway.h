// Idle movement for decor, such as a bobbing balloon or a turning star.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/describe.h"

namespace platform::engine {

// It moves its object about the authored pose, and only on a device that is drawn: nothing may depend on it.
class Sway : public Component {
public:
    Vec3 move{0};  // units to either side
    Vec3 rock{0};  // degrees to either side
    float period = 3;
    Vec3 spin{0};  // degrees a second

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec3 restPosition{0};
    Quat restRotation = kNoRotation;
    double phase = 0;
};
BOOST_DESCRIBE_STRUCT(Sway, (), (move, rock, period, spin))

}  // namespace platform::engine
