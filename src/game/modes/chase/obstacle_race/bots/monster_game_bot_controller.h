// Steers a bot along the race on the server: a small state machine that runs, stops, sidesteps and waits, and asks
// the behaviour of its level how to meet what comes.
#pragma once

#include "game/core/match/game.h"
#include "game/modes/chase/obstacle_race/bots/monster_ai.h"
#include "game/modes/shared/field_of_view.h"
#include "game/modes/shared/monster_bot_state.h"
#include "platform/physics/contacts.h"

namespace game::modes::obstacle_race {

class MonsterGameController;
class MonsterPlayerController;
class RotateTrap;

class MonsterGameBotController : public BaseBotController, public ISpottable {
public:
    // Radii of the tests, in units.
    float _aiDetectWallRadius = 0.9f;
    float _aiDetectMonsterSensorRadius = 2.6f;
    LayerMask _wallLayerMask = 0;
    LayerMask _monsterLayerMask = 0;
    LayerMask _rockLayerMask = 0;
    LayerMask _playerLayerMask = 0;
    // Seconds.
    float _minTimeToCancelState = 0.6f;
    float _minTimeInState = 1.5f;
    float _maxTimeInState = 3.5f;
    float _timeMoveInDodgeState = 0.7f;
    float _timeStay = 1;
    float delayWhenSpotted = 1.2f;
    float _time_up_level = 35;  // seconds between rises of its level
    float _distanceTolerance = 0.4f;
    float percentMovingForward = 0.5f;

    std::vector<Ref<Object>> _rightPath;  // across the final bridge, by rising z
    bool hasFoundRightPath = false;
    bool _isInFinalBridge = false;
    Ref<RotateTrap> _redTrap;
    Ref<RotateTrap> _blueTrap;

    MonsterBotState State() const { return _currBotState; }
    BotLevel Level() const { return level; }
    Vec3 Direction() const { return currMoveDirection; }
    void SetDirection(Vec3 direction) { currMoveDirection = direction; }
    float StateLength() const { return _totalTimeInState; }
    const MonsterPlayerController& Runner() const { return *_monsterPlayerController; }

    // On the server; ignored once it has finished, or when it is in that state already.
    void ChangeState(MonsterBotState state);
    void ChangeToStay(float seconds);
    void SetRightPath(std::vector<Ref<Object>> path, float delay);
    void SetRotateTrap(const Ref<RotateTrap>& red, const Ref<RotateTrap>& blue);
    bool IsSpotted() const { return _currBotState == MonsterBotState::SPOTTED; }
    bool IsFirstPlayer() const;
    bool IsBlueTrapDanger() const;
    bool IsRedTrapDanger() const;

    // What the track tells it, on the server.
    void HitByTrap();
    void SpottedByMonster() override;
    void OnHitFishTrigger(const Fish& fish) const;
    void OnHitFinalBridgeTrigger(const std::vector<Ref<Object>>& path) const;
    void OnHitSafeAreaInFinalBridgeTrigger() const;

    void OnBotStartGame() override;
    void OnBotCompletedGame() override;

protected:
    void OnStartServer() override;

private:
    void OnUpdate() override;
    void RiseLevel();
    void TestWalls();
    void Move();
    void SteerByWalls();
    void SteerByRocks();
    void SteerByRivals();
    void SteerAlongThePath();
    void SenseObstacles();
    Vec3 ChooseDirection();
    Vec3 ChooseDirectionInFinalBridge();
    Vec3 DrawDirection(float leastZ);
    BaseMonsterAI& Behaviour() const;

    Ref<MonsterGameController> _monsterGameController;
    Ref<MonsterPlayerController> _monsterPlayerController;
    BotLevel level = BotLevel::EASY;
    MonsterBotState _currBotState = MonsterBotState::IDLE;
    Vec3 currMoveDirection{0};
    float _timeInState = 0;
    float _totalTimeInState = 0;
    float _timeCounter = 0;
    bool _isTouchingBound = false;
    bool _isTouchingLeftBound = false;
    bool _isTouchingAnyBound = false;  // this frame
    bool _isTouchingRock = false;
    bool _isTouchingPlayer = false;
    bool isDelayCheckTouhcingPlayer = false;
    bool _isEndGame = false;
};

// Helpers on the track that only bots heed.
class FishTrigger : public Component, public ContactListener {
public:
    Ref<Fish> _fish;

private:
    void OnTriggerEnter(Collider& other) override;
};

class FinalBridgeTrigger : public Component, public ContactListener {
public:
    std::vector<Ref<Object>> _rightPath;
    Ref<RotateTrap> _redTrap;
    Ref<RotateTrap> _blueTrap;

private:
    void OnTriggerEnter(Collider& other) override;
};

class SafeAreaInFinalBridgeTrigger : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game::modes::obstacle_race
