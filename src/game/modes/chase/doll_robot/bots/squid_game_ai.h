// The three levels of bot. They differ in which of the robot's signs makes them stop, and in how often they miss it.
#pragma once

#include "game/core/players/base_bot_controller.h"
#include "game/modes/shared/monster_bot_state.h"

namespace game::modes::doll_robot {

struct BotTuning {
    // The bounds of its reaction, in seconds.
    float fastResponseTime = 0;
    float slowResponseTime = 0;
    float percentDetectRobotBehaviour = 1;  // the chance that it notices a sign, in the second half of the track
    float punchCooldonw = 0;                // seconds
};

class BaseSquidGameAI : public BaseBotAI {
public:
    explicit BaseSquidGameAI(BotTuning tuning) : tuning(tuning) {}

    BotTuning tuning;
    bool canPunch = true;

    void Punch();
    void DetectRobotAlreadyTurnAway() const { Order(MonsterBotState::MOVING); }
    virtual void DetectRobotStartTurnBack() {}
    virtual void DetectRobotAlreadyTurnBack() {}
    virtual void DetectRobotPrepareFastScan() {}
    virtual void DetectRobotDoneFastScan() {}

protected:
    bool CanDetectRobotBehaviour() const;
    void StopAfterAMoment();
    void Order(MonsterBotState state) const;
};

// Timid: it stops at the first sign, and wastes the time that the head takes to wind up.
class EasySquidGameAI : public BaseSquidGameAI {
public:
    using BaseSquidGameAI::BaseSquidGameAI;

    void DetectRobotStartTurnBack() override;
    void DetectRobotPrepareFastScan() override { DetectRobotStartTurnBack(); }
    void DetectRobotDoneFastScan() override { Order(MonsterBotState::MOVING); }
};

// It stops when the head has turned, and mostly for a warning too.
class NormalSquidGameAI : public BaseSquidGameAI {
public:
    using BaseSquidGameAI::BaseSquidGameAI;

    void DetectRobotAlreadyTurnBack() override;
    void DetectRobotPrepareFastScan() override;
    void DetectRobotDoneFastScan() override { Order(MonsterBotState::MOVING); }
};

// It ignores warnings, and runs on into the moment of grace before the scan.
class HardSquidGameAI : public BaseSquidGameAI {
public:
    using BaseSquidGameAI::BaseSquidGameAI;

    void DetectRobotAlreadyTurnBack() override;
};

}  // namespace game::modes::doll_robot
