// The HUD of cut the wire: the scores, the thinking clock and the shield button.
#pragma once

#include "game/core/hud/base_ui_controller.h"
#include "game/core/hud/player_panels.h"

namespace game::modes::cut_the_wire {

class ShieldButton : public Component {
public:
    Ref<Object> countObj;  // a badge with a Text

    // With none left it turns grey for good.
    void SetVisual(int count) const;
};

// It shows its object while it counts.
class SessionClock : public Component {
public:
    static constexpr float kThinkingTime = 3;

    Ref<Box> countDownFillImg;
    Ref<Text> txtTimeLeft;

    // Replaces a count that is running.
    void StartCountingFrom(float seconds, std::function<void()> callback);
    bool IsCounting() const { return counting.IsRunning(); }
    float CurrentTime() const { return currentTime; }

private:
    Routine IECount(std::function<void()> callback);

    RoutineHandle counting;
    float currentTime = 0;  // seconds left
};

class BombGameUIController : public BaseUIController {
public:
    Ref<Object> shieldHolder;
    Ref<ShieldButton> shieldButton;
    Ref<ScoreBoxes> scoreBoxHolder;

    void GameSessionStart() override;
    // The close-up has the screen to itself.
    void SwitchSlothUIProcess(bool slothState) const;

protected:
    void MiniGameEnd() override;
};

}  // namespace game::modes::cut_the_wire
