// The monster at the far end. It faces away, jumps round to watch the runners, narrows its gaze onto the nearest one,
// and jumps back. Every device plays each turn from the server's word.
#pragma once

#include "game/core/match/observers.h"
#include "game/modes/shared/field_of_view.h"
#include "platform/engine/animation/animator.h"

namespace game::modes::obstacle_race {

class MonsterController : public BaseGameControllerObserverNetwork {
public:
    Synced<int> numPlayerSpot{this};

    Ref<FieldOfView> _fieldOfView;

    // On the server, in this order in every turn. The bots listen.
    Event<> OnMonsterStartTurnBackToPlayer;
    Event<> OnMonsterAlreadyTurnBackToPlayer;
    Event<> OnMonsterStartFocus;
    Event<> OnMonsterAlreadyFocus;
    Event<> OnMonsterTurnAway;  // the only word that sends stopped bots running again

    // Only while the session runs. `callback` comes when it has turned back.
    void TurnAround(std::function<void()> callback);
    // The clip "JumpBack" calls it as the monster sets off.
    void StartTurnBackRotation();

    void GameSessionEnd() override;

protected:
    void OnCreate() override;

private:
    Routine IETurnAround(std::function<void()> callback);
    void Trigger(const char* trigger) const;
    void Raise(const Event<>& event) const;

    Ref<Animator> _bossAnimatorController;
};

}  // namespace game::modes::obstacle_race
