// The three levels of bot, which differ in how they meet the monster's turns and the obstacles ahead.
#pragma once

#include "game/core/players/base_bot_controller.h"

namespace game::modes::obstacle_race {

class MonsterGameBotController;
class MonsterUmbrella;
class MonsterFireBall;
class Fish;

class BaseMonsterAI : public BaseBotAI {
public:
    // Seconds.
    float timeStayWhenDogleMonster = 0.8f;
    float timeStayInFinalBridge = 1.2f;
    float _timeRealizePath = 0.4f;  // before it takes the path across the final bridge

    virtual void DetectMonsterTurnAway();
    virtual void DetectMonsterStartTurnBack() {}
    virtual void DetectMonsterAlreadyTurnBack() {}
    virtual void DetectMonsterStartFocus() {}
    virtual void DetectMonsterAlreadyFocus() {}
    virtual void ProcessWhenMeetUmbrella(const MonsterUmbrella& /*umbrella*/) {}
    virtual void ProcessWhenMeetFireBall(const MonsterFireBall& /*fireball*/) {}
    virtual void OnHitFishTrigger(const Fish& /*fish*/) {}
    virtual void OnHitFinalBridgeTrigger(const std::vector<Ref<Object>>& rightPath);
    virtual void OnHitSafeAreaInFinalBridgeTrigger() {}

protected:
    MonsterGameBotController& Bot() const;
    static bool Chance(float chance);
};

// It stops at a turn only now and then, and waits for every obstacle to pass.
class EasyMonsterAI : public BaseMonsterAI {
public:
    float _percentStopWhenMonsterSpot = 0.7f;

    void DetectMonsterStartTurnBack() override { MaybeStop(); }
    void DetectMonsterAlreadyTurnBack() override { MaybeStop(); }
    void DetectMonsterAlreadyFocus() override;
    void ProcessWhenMeetUmbrella(const MonsterUmbrella& umbrella) override;
    void ProcessWhenMeetFireBall(const MonsterFireBall& fireball) override;

private:
    void MaybeStop() const;
};

// It always stops once the monster faces it, and sometimes slips past an umbrella.
class NormalMonsterAI : public BaseMonsterAI {
public:
    float _timeStopWhenMeetFish = 0.9f;
    float _percentDodgeUmbrella = 0.5f;
    float _percentSmart = 0.5f;

    void DetectMonsterAlreadyTurnBack() override;
    void DetectMonsterAlreadyFocus() override;
    void ProcessWhenMeetUmbrella(const MonsterUmbrella& umbrella) override;
    void ProcessWhenMeetFireBall(const MonsterFireBall& fireball) override;
    void OnHitFishTrigger(const Fish& fish) override;
    void OnHitSafeAreaInFinalBridgeTrigger() override;
};

// It reads where each obstacle goes, and runs on while the monster stares at somebody else.
class HardMonsterAI : public BaseMonsterAI {
public:
    float _timeStopWhenMeetFish = 0.6f;

    void DetectMonsterAlreadyTurnBack() override;
    void DetectMonsterAlreadyFocus() override;
    void ProcessWhenMeetUmbrella(const MonsterUmbrella& umbrella) override;
    void ProcessWhenMeetFireBall(const MonsterFireBall& fireball) override;
    void OnHitFishTrigger(const Fish& fish) override;
    void OnHitSafeAreaInFinalBridgeTrigger() override;
};

}  // namespace game::modes::obstacle_race
