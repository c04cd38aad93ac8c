// The runner's controls, and the sign that repeats the robot's lamp.
#pragma once

#include "game/core/hud/base_ui_controller.h"
#include "platform/ui/stick.h"

namespace game::modes::doll_robot {

class SquidGameUIController : public BaseUIController {
public:
    Ref<Stick> joyStick;
    Ref<Object> punchBtn;
    Ref<Object> signal;  // the robot's clips switch its colours

    void GameSessionStart() override {
        BaseUIController::GameSessionStart();
        ShowControls(true);
        signal->Show();
    }
    void OnStartSpectatingMode() override { ShowControls(false); }

protected:
    void MiniGameEnd() override {
        BaseUIController::MiniGameEnd();
        ShowControls(false);
        signal->Hide();
    }

private:
    void ShowControls(bool show) const {
        joyStick->SetActive(show);
        punchBtn->SetActive(show);
    }
};

}  // namespace game::modes::doll_robot
