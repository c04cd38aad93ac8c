// The boomerang game's HUD: the clock, the throw button with its rest, a score box for each participant and the
// flash of what this phone's own boomerang hit. A tap anywhere off the controls throws too.
#pragma once

#include "game/core/clocks/count_down_clock_controller.h"
#include "game/core/hud/base_ui_controller.h"
#include "game/core/hud/player_panels.h"
#include "game/modes/score/boomerang/target_monster.h"
#include "game/modes/shared/cooldown_button.h"
#include "platform/engine/visuals/particle_system.h"

namespace game::modes::boomerang {

// One flash at a time, each of which goes by itself.
class ScoreEffectController : public Component {
public:
    Ref<Object> hitBallEffect;
    Ref<Object> hitBunnyEffect;
    Ref<Object> hitBombEffect;
    float showTime = 0.9f;  // seconds

    // A rabbit, a bomb or a ball; any other type shows none.
    void ShowScoreEffect(TargetPartType type);

private:
    void HideAll() const;
};

// The burst over a participant that scored.
class BumerangScore : public Component {
public:
    Ref<ParticleSystem> hitBallScore;
    Ref<ParticleSystem> hitRabbitScore;
    Ref<ParticleSystem> hitBombScore;

    // For 1, 3 and -1.
    void ShowScoreEffect(int point) const;
};

class BumerangGameUIController : public BaseUIController {
public:
    Ref<CountDownClockController> countdownClock;
    Ref<ScoreEffectController> scoreEffController;
    Ref<CooldownButton> throwBumerangButton;
    Ref<ScoreBoxes> scoreBoxes;  // one for each participant, in the room's order
    bool isEndGame = false;

    void GameSessionStart() override;
    // What this phone's own participant hit: 1 a ball, 3 the rabbit, anything else a bomb, which shakes the camera.
    void ShowScoreEffect(int score) const;

protected:
    void OnStart() override;
    void MiniGameEnd() override;

private:
    void OnUpdate() override;
    void ThrowByTap() const;
    void EndGameByTheClock() const;

    bool isSubscribedToClock = false;
};

}  // namespace game::modes::boomerang
