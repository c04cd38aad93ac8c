// The on-screen stick. Its rectangle is where a thumb may land.
#pragma once

#include "platform/ui/control.h"

namespace platform::ui {

class Stick : public Control {
public:
    Ref<Object> base;
    Ref<Object> knob;   // a child of the base
    float reach = 130;  // how far the knob goes
    float deadZone = 0.1f;
    bool floating = true;  // the base jumps to where the thumb lands
    bool steered = true;   // the arrows and WASD work it

    // At most 1 long, with y up. Zero while it is hidden.
    Vec2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    bool YieldsToScrolling() const override { return false; }

private:
    void OnLateUpdate() override;
    void Rest();

    std::optional<Vec2> origin;  // where the thumb landed
    Vec2 pull{0};
};
BOOST_DESCRIBE_STRUCT(Stick, (Control), (base, knob, reach, deadZone, floating, steered))

}  // namespace platform::ui
