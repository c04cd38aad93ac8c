// The pieces of the track that act on the racers who touch them.
#pragma once

#include "game/core/match/base_trigger_when_touch_player.h"
#include "platform/engine/animation/animator.h"

namespace game::modes::obstacle_race {

// The trigger is a child of the object where the racers come back.
class CheckPointController : public BaseTriggerWhenTouchPlayer {
public:
    Ref<Object> passCheckPointParticleSystem;
    Ref<Animator> _animator;
    int checkPointIndex = 0;  // 0 is the start line

    bool IsPassed() const { return _isPassed; }

protected:
    void OnHitPlayer(Object& playerObject) override;

private:
    bool _isPassed = false;  // on this device
};

// Standing behind a rock hides a racer from the monster. Every device keeps its own count.
class SafeZoneController : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider& other) override { SetSafe(other, true); }
    void OnTriggerExit(Collider& other) override { SetSafe(other, false); }
    static void SetSafe(Collider& other, bool isSafe);
};

class DeathZone : public BaseTriggerWhenTouchPlayer {
protected:
    void OnHitPlayer(Object& playerObject) override;
};

// The server alone says who has finished, and in what place.
class FinishGroundController : public BaseTriggerWhenTouchPlayer {
protected:
    void OnHitPlayer(Object& playerObject) override;
};

}  // namespace game::modes::obstacle_race
