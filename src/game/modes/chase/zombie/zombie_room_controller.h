// Who is still human. The match ends when one is left, and that one outlasts everybody.
#pragma once

#include "game/core/match/base_room_controller.h"

namespace game::modes::zombie {

class ZombieRoomController : public BaseRoomController {
public:
    // Seconds by which the last survivor outlasts the end of the match.
    static constexpr double kSurvivorBonus = 5;

    void OnPlayerCompleteGame(BasePlayerController& player) override;
    void OnClientDissconnected(PlayerId id) override;

private:
    // Whoever is still human when the match ends is scored at its end.
    void ScoreTheSurvivors() const;
};

}  // namespace game::modes::zombie
