// The bots of kick the bomb: a state machine on the server that wanders, flees the bombs about to go off and kicks the
// others away, and three tempers that decide how often it dares and how well it notices danger.
#pragma once

#include "game/core/players/base_bot_controller.h"
#include "platform/engine/layers.h"

namespace game::modes::kick_the_bomb {

class BombController;
class KickBombBotController;
class KickBombGamePlayerController;

enum class KickBombBotState { IDLE = 0, MOVING = 1, PUNCHING = 2, RUNNING_TO_PUNCH = 3, STUN = 4 };

// How long a bot idles and moves, how often it goes for a bomb and how well it notices one about to go off.
struct KickBombAITuning {
    float TIME_IN_IDLE_STATE = 1;
    float TIME_IN_MOVING_STATE = 2;
    float MIN_TIME_IN_MOVING_STATE = 1;
    float _percentDetectDanger = 0.7f;
    float _percentChangeToPunchAfterIdle = 0.5f;
    float _percentChangeToPunchWhileRunning = 0.5f;
    float TIME_TO_REACH_MAX_PERCENT_PUNCH = 45;  // seconds of play over which the chances grow from 0
    // Normal and hard bots may stop while no bomb threatens them.
    float _percentStayWhenSafe = 0;
    float _stayWhenSafeCoolDown = 3;  // seconds
};

// The easy temper, and the base of the others.
class BaseKickBombAI : public BaseBotAI {
public:
    explicit BaseKickBombAI(KickBombAITuning tuning = {}) : tuning(tuning) {}

    KickBombAITuning tuning;
    float currPercentChangeToPunch = 0;
    float currPercentChangeToPunchWhileRunning = 0;
    float timeCounter = 0;

    virtual void ProcessWhenIdleTimeOut();
    virtual void ProcessWhenMovingTimeOut();
    virtual void ProcessWhenNearDangerBomb(BombController& bomb);
    virtual bool CheckToKickBombWhileMoving() { return false; }
    virtual bool ProcessWhenSafeWhileMoving() { return false; }
    virtual bool DetectDanger(const BombController& bomb) const;
    void SetTimeParameterToBotController() const;

protected:
    KickBombBotController& Bot() const;

private:
    void OnUpdate() override;
};

using EasyKickBombAI = BaseKickBombAI;

class NormalKickBombAI : public BaseKickBombAI {
public:
    using BaseKickBombAI::BaseKickBombAI;

    void ProcessWhenIdleTimeOut() override;
    void ProcessWhenMovingTimeOut() override;
    bool CheckToKickBombWhileMoving() override;
    bool ProcessWhenSafeWhileMoving() override;

protected:
    bool _canStayWhenSafe = true;
};

class HardKickBombAI : public NormalKickBombAI {
public:
    using NormalKickBombAI::NormalKickBombAI;

    void ProcessWhenMovingTimeOut() override;
    bool CheckToKickBombWhileMoving() override;
    bool DetectDanger(const BombController& bomb) const override;
};

class KickBombBotController : public BaseBotController {
public:
    static constexpr float TIME_IN_PUNCHING_STATE = 0.8f;

    float TIME_IN_IDLE_STATE = 2;
    float TIME_IN_MOVING_STATE = 2;
    float MIN_TIME_IN_MOVING_STATE = 1;

    float _aiDetectWallRadius = 1.2f;
    LayerMask _wallLayerMask = kAllLayers;  // the bots' bounds, on a layer of their own
    float _timeChangeDirectionCooldown = 0.5f;
    float _safeAreaRadius = 7;
    float _castTargetBombRadius = 6;
    LayerMask _monsterBombLayerMask = kAllLayers;
    float _baseBombAttackRadius = 2.25f;
    float _baseBombScale = 3;

    KickBombBotState State() const { return _currState; }
    Vec3 MoveDirection() const { return _currMoveDirection; }
    const Ref<KickBombGamePlayerController>& KickBombPlayerController() const { return _kickBombPlayerController; }

    void SetInfo(const BotData& data) override;
    void OnBotStartGame() override;
    void OnBotCompletedGame() override;

    void ChangeState(KickBombBotState newState);
    void ChangeToRunningToPunch();
    void ChangeDirectionWhenNearDangerBomb(const BombController& bomb);
    void ChangeDirectionWhenTouchBound(const Object& bound);
    Ref<BombController> GetDangerBomb() const;
    Ref<BombController> GetTargetBombToPunch() const;
    Ref<Object> CheckTouchingBound() const;
    float CalculateBombAttackRadius(const BombController& bomb) const;
    void Stun();

    // The way away from a bomb, turned by a whole number of degrees from -90 to 89.
    static Vec3 FleeDirection(Vec3 from, Vec3 bot, int degrees);
    // A bound's way back into the field, by its tag, turned by `degrees` within its half turn.
    static Vec3 BoundDirection(std::string_view tag, float degrees);

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void Moving();
    void RunningToPunch();
    void KickIfInReach();
    bool CurrStateTimeOut() const { return _timeInState > _totalTimeInState; }
    void PauseDirectionChanges();

    Ref<KickBombGamePlayerController> _kickBombPlayerController;
    Ref<BaseKickBombAI> _kickBombGameAI;
    KickBombBotState _currState = KickBombBotState::IDLE;
    float _timeInState = 0;
    float _totalTimeInState = 0;
    Vec3 _currMoveDirection{0};
    Ref<BombController> _currTargetBomb;
    bool _isChangeDirectionCooldown = false;
    bool _isGameStart = false;
    bool _isEndGame = false;
};

}  // namespace game::modes::kick_the_bomb
