// Who is out of the race, and the finish line that takes them out of it.
#pragma once

#include "game/core/match/base_room_controller.h"
#include "game/core/match/base_trigger_when_touch_player.h"

namespace game::modes::doll_robot {

class SquidGameRoomController : public BaseRoomController {
public:
    // Tells everybody how the participant went out. The match ends when one runner is left, or none.
    void OnPlayerCompleteGame(BasePlayerController& player) override;
    // Of those still in the race.
    int GetNumPlayerAhead(const BasePlayerController& player) const;
};

class SquidGameFinishTrigger : public BaseTriggerWhenTouchPlayer {
protected:
    void OnHitPlayer(Object& playerObject) override;
};

}  // namespace game::modes::doll_robot
