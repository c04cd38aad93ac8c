// Gauges that fill over `timeCountDown` seconds from the moment they are enabled.
#pragma once

#include "game/prelude.h"

namespace game::core {

class FillQuadCountdown : public Component {
public:
    float timeCountDown = 1;
    Ref<Object> fillClockObj;  // its own object when absent

protected:
    void OnEnable() override { currTime = 0; }
    void OnUpdate() override;
    Object& Gauge() const { return fillClockObj ? *fillClockObj : Self(); }
    float Progress() const { return currTime / timeCountDown; }

private:
    float currTime = 0;
};
BOOST_DESCRIBE_STRUCT(FillQuadCountdown, (), (timeCountDown, fillClockObj))

// It also turns to the colour of danger, between 60 and 70 percent.
class FillCountDownClock : public FillQuadCountdown {
public:
    Color normalColor;
    Color dangerColor;

protected:
    void OnUpdate() override;
};
BOOST_DESCRIBE_STRUCT(FillCountDownClock, (FillQuadCountdown), (normalColor, dangerColor))

}  // namespace game::core
