// A spirit that leaves the body: whenever it is shown it fades in, rises, lingers, fades out and hides again.
#pragma once

#include "game/prelude.h"

namespace game::core {

class GhostEffect : public Component {
public:
    float timeFade = 0.5f;
    float timeMove = 1;
    float moveDistance = 2;
    float delay = 0.5f;

protected:
    void OnEnable() override { StartRoutine(IEAppear()); }
    void OnDisable() override { StopTweens(); }

private:
    Routine IEAppear();
};
BOOST_DESCRIBE_STRUCT(GhostEffect, (), (timeFade, timeMove, moveDistance, delay))

}  // namespace game::core
