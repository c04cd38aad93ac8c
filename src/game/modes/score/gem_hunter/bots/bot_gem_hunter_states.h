// The four things a gem hunter bot does, between which its controller switches by name.
#pragma once

#include "game/prelude.h"

namespace game::modes::gem_hunter {

class BasePlayerGemHunterController;
class BotGemHunterController;

class BotGemHunterState {
public:
    explicit BotGemHunterState(BotGemHunterController& character) : character(character) {}
    virtual ~BotGemHunterState() = default;
    BotGemHunterState(const BotGemHunterState&) = delete;

    virtual void Tick() {}
    virtual void OnStateEnter() {}
    virtual void OnStateExit() {}

protected:
    BotGemHunterController& character;
    bool update = true;
};

// It stands for five seconds, less a head start that its type draws.
class BotGemHunterIdleState : public BotGemHunterState {
public:
    using BotGemHunterState::BotGemHunterState;

    float totalTimeIdle = 5;

    float Timer() const { return timer; }
    void OnStateEnter() override;
    void Tick() override;

private:
    float timer = 0;
};

// To a patch of grass or a spot of the ground, for at most thirty seconds.
class BotGemHunterRunawayState : public BotGemHunterState {
public:
    using BotGemHunterState::BotGemHunterState;

    float totalTimeRun = 30;

    Vec3 NextDestination() const { return nextDestination; }
    void OnStateEnter() override;
    void Tick() override;

private:
    void Arrive();

    Vec3 nextDestination{0};
    float timer = 0;
};

// To the nearest gem on the floor.
class BotGemHunterCollectingGemState : public BotGemHunterState {
public:
    using BotGemHunterState::BotGemHunterState;

    Ref<Object> Target() const { return target; }
    void OnStateEnter() override;
    void Tick() override;

private:
    Ref<Object> target;
};

// Up to somebody in sight, and then a shot.
class BotGemHunterHuntingOtherPlayerState : public BotGemHunterState {
public:
    using BotGemHunterState::BotGemHunterState;

    Ref<BasePlayerGemHunterController> Target() const { return target; }
    void OnStateEnter() override;
    void Tick() override;

private:
    Ref<BasePlayerGemHunterController> target;
    float range = 0;
};

}  // namespace game::modes::gem_hunter
