/*
 * Turns the robot's signs into orders for the bot. A sign first has to pass
 * CanDetectRobotBehaviour, then leads to IDLE at once or after a drawn delay. Orders end in
 * SquidGameBotController::ChangeState, which may still refuse them.
 */
#include "game/modes/chase/doll_robot/bots/squid_game_ai.h"

#include "game/modes/chase/doll_robot/bots/squid_game_bot_controller.h"

namespace game::modes::doll_robot {

void BaseSquidGameAI::Punch() {
    canPunch = false;
    Invoke(tuning.punchCooldonw, [this] { canPunch = true; });
}

// No bot is shot early, so that the field stays full for a while.
bool BaseSquidGameAI::CanDetectRobotBehaviour() const {
    const bool IsPassHalfRoad = Position().z > 50;
    // Up to z = 50 there is no roll. Beyond it, a chance of 0.8 misses one sign in five on
    // average.
    return !IsPassHalfRoad || Random::Value() < tuning.percentDetectRobotBehaviour;
}

void BaseSquidGameAI::StopAfterAMoment() {
    const float delay = Random::Range(tuning.fastResponseTime, tuning.slowResponseTime);
    Log::Info("Time response: {}", delay);
    Invoke(delay, [this] { Order(MonsterBotState::IDLE); });
}

void BaseSquidGameAI::Order(MonsterBotState state) const {
    botController.As<SquidGameBotController>()->ChangeState(state);
}

void EasySquidGameAI::DetectRobotStartTurnBack() {
    if (CanDetectRobotBehaviour()) StopAfterAMoment();
}

void NormalSquidGameAI::DetectRobotAlreadyTurnBack() {
    if (CanDetectRobotBehaviour()) Order(MonsterBotState::IDLE);
}

void NormalSquidGameAI::DetectRobotPrepareFastScan() {
    // Two rolls in a row: with a chance of 0.8 it heeds 0.8 * 0.75 = 60 percent of warnings past z
    // = 50, and 75 percent before.
    if (CanDetectRobotBehaviour() && Random::Value() < 0.75f) Order(MonsterBotState::IDLE);
}

void HardSquidGameAI::DetectRobotAlreadyTurnBack() {
    if (CanDetectRobotBehaviour()) StopAfterAMoment();
}

}  // namespace game::modes::doll_robot
