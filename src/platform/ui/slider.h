// A value chosen by dragging from left to right.
#pragma once

#include "platform/ui/control.h"

namespace platform::ui {

class Slider : public Control {
public:
    float value = 0;  // set directly, it tells nobody
    float min = 0;
    float max = 1;
    float step = 0;
    Ref<Box> bar;
    Ref<Rect> knob;

    Event<float> onChanged;

    void Set(float wanted);

protected:
    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    bool YieldsToScrolling() const override { return false; }

private:
    void OnLateUpdate() override;
};
BOOST_DESCRIBE_STRUCT(Slider, (Control), (value, min, max, step, bar, knob))

}  // namespace platform::ui
