// A gem hunter bot, on the server: a type drawn at its start, and four states between which it chooses. In the last
// thirty seconds every bot goes after the leader.
#pragma once

#include "game/core/players/base_bot_controller.h"
#include "game/modes/score/gem_hunter/base_player_gem_hunter_controller.h"
#include "game/modes/score/gem_hunter/bots/bot_gem_hunter_states.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/contacts.h"

namespace game::modes::gem_hunter {

BOOST_DEFINE_ENUM_CLASS(BotType, Farmmer, Hunter, Idot, Normal, Hard)

// What a bot's level changes: the types it may be, how well it aims, how soon it fires again, how long it takes to
// heed a call to the gems and whether it knows where the leader hides. Left as they are, they make the bot of the
// rules.
struct GemHunterBotTuning {
    std::vector<BotType> types;  // each as likely
    float aimSpread = 0;         // degrees either way
    float minShotPause = 0.1f;   // seconds between the shots of a burst
    float maxShotPause = 0.3f;
    bool heeds = true;  // goes for the gems when the box throws, somebody falls or its own shot lands
    float minHeed = 0;  // seconds from then to its going
    float maxHeed = 0;
    // In the last thirty seconds, it knows where the leader is and aims at it from afar, in grass or not.
    bool findsLeaderUnseen = true;
};

class GemHunterBotAI : public BaseBotAI {
public:
    explicit GemHunterBotAI(GemHunterBotTuning tuning) : tuning(std::move(tuning)) {}

    GemHunterBotTuning tuning;
};

class BotGemHunterController : public BasePlayerGemHunterController {
public:
    Synced<int> stateForce{this};  // gems that it collects in a row before it chooses anew

    Ref<NavMeshAgent> _navMeshAgent;
    float maxXPosRandom = 25;
    float maxZPosRandom = 18;

    BotType botType = BotType::Farmmer;
    Ref<BasePlayerGemHunterController> targetShoot;

    std::string_view StateName() const;
    bool IsAlmostEndGame() const { return isAlmostEndGame; }
    const BotGemHunterState* State() const { return botState; }

    void StartGame() override;
    void SetState(std::string_view name);
    // Asked from inside a state's entry, it chooses on the next frame.
    void NextState();
    void SetStageOnStartGame();
    void SetRandomState();
    void ChangeBotStragedyWhenNearTimeOut();

    Ref<Object> GetTargetGem() const;
    Ref<Object> GetTargetGrass() const;
    Vec3 GetRandomPosRun();
    Vec3 RandomNavmeshLocation();
    void MoveByDirection(Vec3 point);
    void Attack() { Shoot(); }

    void ChangeToMove() override;
    void ChangeToIdle() override;
    Ref<BasePlayerGemHunterController> GetTarGetPlayer(float radius) const override;
    void WhenOhterDie() override;

    void SetPlayerInGrass() override;
    void SetPlayerOutGrass() override;
    void SetPlayerInGrassShowInCam() override;
    void SetPlayerInGrassShowOutCam() override;

    bool IsThinking() const { return IsServer() && isAlive && isStartGame; }
    const GemHunterBotTuning& Tuning() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void AttackDone() override;
    void OnAttackWhenNoBullet() override { NextState(); }
    Vec3 Aim(Vec3 way) const override;
    void OnDie() override;
    void OnRevive() override;

private:
    void OnUpdate() override;
    void GoCollecting();
    bool HasLandedGem() const;
    void DrawType();

    BotGemHunterIdleState IdleState{*this};
    BotGemHunterRunawayState RunAwayState{*this};
    BotGemHunterCollectingGemState CollectingGemState{*this};
    BotGemHunterHuntingOtherPlayerState HuntingOtherPlayerState{*this};
    BotGemHunterState* botState = nullptr;
    bool isAlmostEndGame = false;
    bool isEntering = false;  // a state's entry is running
    bool isNextStatePending = false;
};

// Trigger zones that a bot carries. Whoever enters the head zone is hunted; the attack zone fires half the time.
class BotAttackHead : public Component, public ContactListener {
public:
    Ref<BotGemHunterController> bot;

private:
    void OnTriggerEnter(Collider& other) override;
};

class SensorBotAttack : public Component, public ContactListener {
public:
    Ref<BotGemHunterController> bot;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game::modes::gem_hunter
