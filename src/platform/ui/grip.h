// The hold of one finger or key on a control, from press to release.
#pragma once

#include "platform/ui/control.h"

namespace platform::ui {

class Grip {
public:
    // Holds nothing when the control is absent or already held.
    void Take(const Ref<Control>& target, Vec2 position);
    // Hands the hold to a list around the control once it has moved far enough along that list.
    void Drag(Vec2 position);
    void Release(Vec2 position);
    void Release() { Release(start); }
    // Lets go of a control that has been hidden or locked meanwhile.
    void Check();

private:
    void Cancel();
    void End(const Pointer& pointer);

    Ref<Control> control;
    Vec2 start{0};
};

}  // namespace platform::ui
