// A bot thief on the server: the nearest free box first, else home with what it carries, else the richest house,
// else any box it may take. It gives up after ten seconds, and stops a moment when it bumps into someone. It has no
// levels: every bot plays alike.
#pragma once

#include "game/core/players/base_bot_controller.h"
#include "game/modes/score/box_stealing/player.h"

namespace game::modes::box_stealing {

class BotController : public BaseBotController, public ContactListener {
public:
    enum class StateBot { None, SearchBox, GotoBox, GotoHome };

    static constexpr float TimeOutGoToBox = 10;   // seconds
    static constexpr float TimeOutGoToHome = 10;  // seconds

    Vec2 delayTime{1, 2};
    Ref<Player> player;

    StateBot State() const { return _currentState; }
    const Ref<Box>& BoxTarget() const { return _boxTarget; }
    void EnableBotSettings();
    void ChangeState(StateBot newState);
    void ChangeStateWithDelay(StateBot newState, float delay);
    void HoldHandler(const class Hold&) {}

    void SetInfo(const BotData& data) override;
    void OnBotCompletedGame() override { SetEnabled(false); }

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    void Enter(StateBot state);
    void Exit(StateBot state);
    void ChooseTarget();
    void StepGotoBox();
    void StepGotoHome();
    void Unstick() const;
    void GoTo(Vec3 destination) const;
    bool HasArrived() const;
    bool Carries() const { return static_cast<bool>(player->BoxInHand); }
    float DelayDraw() const;
    Routine IETryGoToBox();
    Routine IETryGotoHome();

    Ref<Box> NearestFreeBox() const;
    Ref<Box> AnyBoxToTake() const;
    Ref<Home> BestHome() const;

    float _waitingTime = 1;
    bool _isInChangeState = false;
    RoutineHandle _ieTryGoToBox;
    RoutineHandle _ieTryGotoHome;
    Ref<Box> _boxTarget;
    Ref<BoxSlot> _slotTarget;
    StateBot _currentState = StateBot::None;
};

}  // namespace game::modes::box_stealing
