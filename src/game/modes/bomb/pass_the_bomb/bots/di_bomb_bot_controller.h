// A bot of pass the bomb, thinking on the room server: it idles and wanders away from the bomb, now and then goes
// after somebody near to punch, and while it holds the bomb hunts somebody to pass it to. Its three levels play alike.
#pragma once

#include "game/core/bots/corner.h"
#include "game/core/match/base_trigger_when_touch_player.h"
#include "game/core/players/base_bot_controller.h"
#include "game/core/sensors/character_sensor.h"
#include "game/modes/bomb/pass_the_bomb/di_bomb_player_controller.h"
#include "game/modes/shared/edge_bound.h"
#include "platform/navigation/nav_mesh_agent.h"

namespace game::modes::pass_the_bomb {

enum class DiBombBotState { IDLE, MOVING, RUNNING_TO_PUNCH, HOLDING_BOMB, STUN };

class DiBombAI : public BaseBotAI {};

class DiBombBotController : public BaseBotController, public ISensor {
public:
    float TIME_IN_IDLE_STATE = 2;
    float TIME_IN_MOVING_STATE = 5;
    float TIME_CHASING_CHANGE_TARGET = 4;
    float punchThreshold = 2;
    float runningToPunchRadius = 4;
    float TIME_THINKING_TO_PUNCH_COOLDOWN = 1;
    float TIME_MOVING_SET_DESTINATION_COOLDOWN = 1;
    float SAFE_DISTANCE = 3;
    float runDistance = 5;
    LayerMask runningToPunchLayerMask = kAllLayers;
    float sliderTimeOut = 2.5f;
    float holdingBombSpeedWeight = 1.15f;
    float distanceTolerance = 1;
    float minX = -7, maxX = 7, minZ = -7, maxZ = 7;  // where it may flee to
    float sliderSpeed = 0.03f;                       // units a frame by which a belt drifts an idle bot
    float notHoldingBomb_XuoiSliderSpeed = 5, notHoldingBomb_NguocSliderSpeed = 3;
    float holdingBomb_XuoiSliderSpeed = 6, holdingBomb_NguocSliderSpeed = 3.5f;

    EdgeBound leftBound, rightBound, topBound, downBound;
    bool isOnSlider = false;
    Ref<GameDiBombSliderController> currSlider;
    SliderDirection currBotSideDirection = SliderDirection::NONE;
    bool isXuoiSlide = false;

    DiBombBotState State() const { return botState; }
    const Object* Target() const { return _targetToChase.Get(); }
    void ChangeState(DiBombBotState newState);

    void SetInfo(const BotData& data) override;
    void OnBotStartGame() override;
    void OnBotCompletedGame() override;
    void DetectObject(Object& other) override;
    void UnDetectObject(Object& other) override;

    // From its character.
    void Stun();
    void AfterPunchEvent();
    void BotSwitchToBombState();
    void BotSwitchOffBombState();
    void BotDie();
    void StartGettingOutOfSlider();

    // Where it flees to from the holder, and the parts of that choice.
    Vec3 ChooseTargetDestination();
    Vec3 UpdateTargetPoint(const Object& holder);
    const Corner& GetCurrentCorner() const;
    Vec3 GetTargetPointInDirection(Vec3 direction);
    bool PerceiveSafe() const;
    bool ReallyDanger() const;
    bool CheckMoveDirectionOnSlide() const;
    void ManualSetTargetPoint(Vec3 target);
    Ref<Object> AcquireTarget() const;

protected:
    void OnStartServer() override;

private:
    void OnUpdate() override;
    void ThinkAboutPunchingThings();
    void BotSlide();
    bool PanicOnSlider();
    Routine IEGetOutOfSlider();
    Routine ResumeAgent();
    Ref<DiBombPlayerController> HolderInPlay() const;
    bool IsTargetInPlay() const;
    void SetAgentSpeed();

    Ref<DiBombPlayerController> _myPlayerController;
    Ref<DiBombGameController> _diBombGameController;
    Ref<NavMeshAgent> _navMeshAgent;
    Ref<Object> _targetToChase;
    DiBombBotState botState = DiBombBotState::IDLE;
    bool _isGameStart = false;
    bool _isEndGame = false;
    float _timeInState = 0;
    float _totalTimeInState = 2;
    float _timeChangePosCooldown = 0;
    float _currThinkingToPunchCooldown = 0;
    float _currTimeInStunState = 0;
    bool _stunLock = false;
    RoutineHandle resumingAgent;  // a fresh stun starts its wait again
    float _standardSpeed = 5;
    float originBotSpeed = 5;
    float originSliderSpeed = 0.03f;
    bool _panicBlocker = false;
    bool _isOnPanicTimeout = false;
    bool isRunningToTargetOnSlider = false;
    bool _touchLeftBound = false, _touchRightBound = false, _touchUpBound = false, _touchDownBound = false;
};

// Below the arena: a bot that falls in heads back for one of its points.
class DiBombMapTrigger : public BaseTriggerWhenTouchPlayer {
public:
    std::vector<Ref<Object>> targetPoints;
    float groundY = -0.5f;

protected:
    void OnHitPlayer(Object& playerObject) override;
};

}  // namespace game::modes::pass_the_bomb
