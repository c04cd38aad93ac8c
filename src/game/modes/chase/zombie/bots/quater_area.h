// A sector of the ground round a bot, between two directions, and the triggers by which a bot feels its surroundings.
#pragma once

#include "game/core/match/base_trigger_when_touch_player.h"
#include "game/prelude.h"

namespace game::modes::zombie {

class ZombieBotController;

struct QuaterArea {
    QuaterArea() = default;
    QuaterArea(Vec3 startVector, Vec3 endVector, Vec3 origin, int numRay = 10);

    Vec3 startVector{0};
    Vec3 endVector{0};
    float angle = 0;  // signed, from the start to the end, about the up axis
    int numRay = 10;
    Vec3 origin{0};

    bool IsPointInsideArea(Vec3 point) const;
    Vec3 GetRandomMoveDirection() const;
};

// Tells its bot that a zombie is close enough to hide from.
class TransformTreeSensor : public Component, public ContactListener {
protected:
    void OnCreate() override;

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<ZombieBotController> transformTree;
};

// At either end of the bridge, which a bot crosses when the way is clear.
class BridgeTrigger : public BaseTriggerWhenTouchPlayer {
public:
    int type = 0;

protected:
    void OnHitPlayer(Object& playerObject) override;
};

}  // namespace game::modes::zombie
