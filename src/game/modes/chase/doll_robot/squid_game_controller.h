// Passes sentence on whoever the robot has seen moving, and on everybody when the time is up.
#pragma once

#include "game/core/clocks/count_down_clock_controller.h"
#include "game/core/match/spectating.h"
#include "game/modes/chase/doll_robot/soilder_controller.h"
#include "game/modes/chase/doll_robot/squid_game_robot_controller.h"
#include "game/modes/chase/doll_robot/squid_game_ui_controller.h"

namespace game::modes::doll_robot {

class SquidGameController : public BaseSpectatingGameController {
public:
    // The device that controls the runner has it shot there at once. Nobody can have a rival shot.
    Relay<PlayerId> Detect{this,
                           {"CmdDetectPlayer", From::AnyPlayer},
                           {"RpcDetectPlayer", Skip::Server},
                           &SquidGameController::DetectPlayer,
                           [this](const NetworkConnection& sender, PlayerId id) { return MayConfess(sender, id); }};

    Ref<SquidGameRobotController> robot;
    std::vector<Ref<SoilderController>> soilders;
    Ref<CountDownClockController> countDownClockController;
    Ref<SquidGameUIController> squidGameUIController;
    float buffSpeedRate = 0.1f;  // the share of its speed that a runner gains for each one ahead
    float finishLineZ = 0;

    bool isTimeout = false;  // on the server

    // For the device that controls the participant: has it shot here at once, and tells the others.
    void ReportDetection(PlayerId playerId) {
        if (!IsEndGame()) Detect(playerId);
    }
    bool IsDetected(PlayerId playerId) const { return listPlayerDetected.contains(playerId); }

    void GameSessionStart() override;

private:
    bool MayConfess(const NetworkConnection& sender, PlayerId playerId) const;
    void DetectPlayer(PlayerId playerId);
    void KillAll();

    std::set<PlayerId> listPlayerDetected;
};

}  // namespace game::modes::doll_robot
