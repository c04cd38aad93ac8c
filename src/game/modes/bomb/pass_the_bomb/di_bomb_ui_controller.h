// The player's controls: the stick and the punch and jump buttons, shown only while the match is played.
#pragma once

#include "game/core/hud/base_ui_controller.h"
#include "game/core/match/listeners.h"
#include "platform/ui/stick.h"

namespace game::modes::pass_the_bomb {

// Visibility runs through ShowControls alone: the controls are hidden on start, shown when the
// session starts, and hidden again when spectating begins or the mini game ends. ShowControls
// dereferences the three references unchecked, so they must be set before OnStart runs; the scene
// wiring fills them in.
class DiBombUIController : public BaseUIController, public ISpectatingMode {
public:
    Ref<Stick> joystick;
    Ref<Object> punchBombBtn;
    Ref<Object> jumpBtn;

    void GameSessionStart() override {
        BaseUIController::GameSessionStart();
        ShowControls(true);
    }
    void OnStartSpectatingMode() override {}
    void SpectatingModeStart() override { ShowControls(false); }

protected:
    void OnStart() override {
        BaseUIController::OnStart();
        ShowControls(false);
    }
    void MiniGameEnd() override {
        BaseUIController::MiniGameEnd();
        ShowControls(false);
    }
    void RegisterWithGameController(BaseGameController& game) override {
        BaseUIController::RegisterWithGameController(game);
        // The object registers itself as an ISpectatingMode, on top of whatever the base has
        // registered.
        game.RegisterSpectatingModeEvent(Ref<ISpectatingMode>(*this));
    }

private:
    void ShowControls(bool show) const {
        joystick->SetActive(show);
        punchBombBtn->SetActive(show);
        jumpBtn->SetActive(show);
    }
};

}  // namespace game::modes::pass_the_bomb
