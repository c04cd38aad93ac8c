// The racer's stick, the match clock, and the sign that warns of the monster's turn a second ahead.
#pragma once

#include "game/core/clocks/count_down_clock_controller.h"
#include "game/core/hud/base_ui_controller.h"
#include "platform/ui/stick.h"
#include "platform/ui/text.h"

namespace game::modes::obstacle_race {

class MonsterUIController : public BaseUIController {
public:
    Ref<Object> countDownSign;
    Ref<Text> countDownText;
    Ref<CountDownClockController> gameClock;
    Ref<Stick> joyStick;
    int GameTime = 10;  // seconds; a scene sets its own

    void GameSessionStart() override {
        BaseUIController::GameSessionStart();
        joyStick->Show();
    }
    void OnStartSpectatingMode() override { joyStick->Hide(); }

    // Shows the sign for a second, with the warning's text on it.
    template <class Warning>
    Routine IEDisplayWarning(Warning warning) {
        Log::Info("Warning shown");
        countDownSign->Show();
        countDownText->text = fmt::format("{}", warning);
        co_await Seconds(1);
        countDownSign->Hide();
    }
    template <class Warning>
    void DisplayStopWarning(Warning warning) {
        StartRoutine(IEDisplayWarning(std::move(warning)));
    }

protected:
    void OnCreate() override { gameClock->gameTime = GameTime; }
    void MiniGameEnd() override {
        BaseUIController::MiniGameEnd();
        joyStick->Hide();
        countDownSign->Hide();
        gameClock->clockText->Self().Parent()->Hide();
    }
};

}  // namespace game::modes::obstacle_race
