// A button that rests for a while after each press, and shows the rest as a dial that empties.
#pragma once

#include "game/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"

namespace game::modes {

// Its time runs only while it is shown: a hidden button keeps what it had left.
class CooldownButton : public Component {
public:
    Ref<Box> fillImg;
    float cooldown = 0;  // seconds
    float currTime = 0;  // seconds left; 0 is ready

    Event<> onBtnClick;

    bool CanClick() const { return currTime == 0; }
    void ResetTime() { currTime = cooldown; }
    void SetCooldown(float value) { cooldown = std::max(value, 0.f); }
    // Only when ready: it starts to rest, and tells its listeners.
    void OnClick();
    // Full just after a press, and empty when ready. With no cooldown it is always empty.
    float Fill() const { return cooldown > 0 ? currTime / cooldown : 0; }

private:
    void OnUpdate() override;
};

// Stands beside the on-screen button: while the cooldown runs, or while the player may press nothing, the button
// takes no press, so the game never sees its action.
class CooldownButtonInputUI : public Component {
public:
    Ref<CooldownButton> cooldownScript;
    Ref<Button> button;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
};

}  // namespace game::modes
