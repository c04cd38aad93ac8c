// The survivor's controls: the stick, the tree button that rests after each tree, the button that ends a tree early,
// and the clock of how long the match has lasted.
#pragma once

#include "game/core/clocks/timer_clock_controller.h"
#include "game/core/hud/base_ui_controller.h"
#include "game/modes/shared/cooldown_button.h"
#include "platform/ui/stick.h"

namespace game::modes::zombie {

class ZombieUIController : public BaseUIController {
public:
    static Ref<ZombieUIController> Instance() { return FindComponent<ZombieUIController>(); }

    Ref<CooldownButton> btnTransformToTree;
    Ref<Object> btnEndTransformTree;
    Ref<Stick> joyStick;
    Ref<TimerClockController> timeClock;

    void GameSessionStart() override {
        BaseUIController::GameSessionStart();
        btnTransformToTree->Self().Show();
        joyStick->Self().Show();
    }
    void StartTransformTree() const {
        btnTransformToTree->Self().Hide();
        btnEndTransformTree->Show();
    }
    // The tree button comes back resting: its time did not run while it was away.
    void EndTransformTree() const {
        btnEndTransformTree->Hide();
        btnTransformToTree->Self().Show();
    }
    void HideTreeButtons() const {
        btnTransformToTree->Self().Hide();
        btnEndTransformTree->Hide();
    }

protected:
    void OnStart() override {
        BaseUIController::OnStart();
        HideTreeButtons();
        joyStick->Self().Hide();
    }
    void MiniGameEnd() override {
        BaseUIController::MiniGameEnd();
        HideTreeButtons();
        joyStick->Self().Hide();
    }
};

}  // namespace game::modes::zombie
