// Steers a bot up the track on the server: it keeps to the middle, sidesteps, and now and then goes after a rival.
#pragma once

#include "game/modes/chase/doll_robot/bots/squid_game_ai.h"
#include "game/modes/chase/doll_robot/squid_game_player_controller.h"

namespace game::modes::doll_robot {

enum class BotPositionInHorizontal { LEFT, MIDDLE, RIGHT };

class SquidGameBotController : public BaseBotController {
public:
    // Seconds that it runs before it thinks again.
    float minTimeInState = 2;
    float maxTimeInState = 9;
    float intervalToCheckDirection = 1;  // seconds into that stretch at which it steers back to the middle
    float longestChase = 2;              // seconds
    // The middle of the track.
    float minX = -4;
    float maxX = 4;
    LayerMask playerLayerMask = kAllLayers;
    float aiDetectOtherRadius = 0.7f;  // somebody this near is in the way
    float castTargetRadius = 3.5f;     // and somebody this near is worth a chase
    Ref<Object> testTarget;            // for development: it runs toward this and nothing else

    MonsterBotState State() const { return currBotState; }
    // While the robot is turning round or looking, MOVING becomes IDLE.
    void ChangeState(MonsterBotState state);

    void OnBotStartGame() override;
    void OnBotCompletedGame() override;

protected:
    void OnStartServer() override;

private:
    using Runner = SquidGamePlayerController;

    void OnUpdate() override;
    void Run();
    void Chase();
    void FollowThrough();
    void RunAt(const Object& target) const;

    BotPositionInHorizontal GetPositionInHorizontal() const;
    void ChooseDirection();
    void ChangeDirectionWhenOtherPlayerBlock();
    std::vector<Ref<Runner>> RivalsWithin(float radius) const;
    Ref<Runner> GetTargetPlayerToPunch() const;
    bool TargetTooFarBehide(const Runner& target) const;

    Ref<Runner> squidPlayerController;
    Ref<BaseSquidGameAI> squidGameAI;

    MonsterBotState currBotState = MonsterBotState::IDLE;
    float timeInState = 0;
    float totalTimeInState = 0;
    Vec3 currMoveDirection{0};
    Ref<Runner> currTarget;
    bool canTurningDirection = true;
    bool isDelayCheckTouhcingPlayer = false;
    bool isRobotScanning = false;
    bool isEndGame = false;  // it is out, and changes no more
};

}  // namespace game::modes::doll_robot
