// Steers a bot of zombie survival on the server. Alive, it wanders, runs from the zombies it notices (along the walls,
// out of the corners, between two of them, over the bridge when that is clear) and hides in a tree when one comes
// close. Turned, it hunts the nearest participant who is still human.
#pragma once

#include "game/core/sensors/character_sensor.h"
#include "game/modes/chase/zombie/bots/quater_area.h"
#include "game/modes/chase/zombie/bots/zombie_bot_ai.h"
#include "game/modes/chase/zombie/zombie_player_controller.h"
#include "game/modes/shared/edge_bound.h"

namespace game::modes::zombie {

enum class ZombieBotState { IDLE, TREE, FLEEING, CHASING_PLAYER };

class ZombieBotController : public BaseBotController, public ISensor, public IZombiePlayerEvent {
public:
    float paetronRadius = 7;
    float swithPaetronTargetDelay = 0.8f;  // seconds
    float distanceTolerance = 0.6f;
    float runDistance = 7;
    float UPDATE_DIRECTION_INTERVAL = 0.6f;  // seconds
    float TIMEOUT_MOVE = 4;                  // seconds toward one wandering point before it turns back
    float distanceAroundTarget = 2.5f;
    float sampleDistance = 1;
    float killReach = 1.1f;  // from its middle, for a turned one
    LayerMask groundLayerMask = kAllLayers;
    bool ManualControl = false;
    Ref<CapsuleCollider> playerCollider;
    Ref<CapsuleCollider> zombieCollider;

    ZombieBotState State() const { return currZombieBotState; }
    Ref<ZombiePlayerController> TargetPlayer() const { return targetPlayer; }
    Ref<Object> ZombieChasing() const { return zombieChasing; }
    bool IsOnBridge() const;

    void OnBotStartGame() override { enableBotAI = true; }
    void GameSessionEnd() override;

    void DetectObject(Object& other) override;
    void UnDetectObject(Object& other) override;
    void NoticePlayerUnTargetable() override { zombieBotAI->NoticeTargetDissappear(); }
    void BotPerformTransformTree() {
        if (!ManualControl) zombieBotAI->PerformTransformTree();
    }

    // Only when the participant takes it.
    void BotTransformTree();
    void EndTransformTree();
    Routine IEBecomeZombie();
    void HitBridgeTrigger(int type);

    bool ChasingTargetIfAvailable();
    void LooseTarget();

    // The ground under a point of the map, or none over a hole or an obstacle.
    std::optional<Vec3> GetRealTargetPointInMap(Vec3 point) const;
    Vec3 TryGetRealTargetInMap(Vec3 point) const;
    Vec3 GetTargetPointInDirection(Vec3 direction);
    // The way out between two zombies.
    Vec3 ChooseNextTarget(const Object& first, const Object& second);
    // The way away from one.
    Vec3 EscapeDirection(const Object& zombie) const;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    Routine IEStart();
    void ChaseAsZombie();
    void Flee();
    void Wander();
    void CatchByTouch();

    void GoIdle();
    void ChooseNextTargetPaetron();
    Routine IEPauseThenWalkTo(Vec3 point);
    void SetCustomTargetPoint(Vec3 point);
    void UpdateTargetPoint(const Object& zombie);
    void UpdateZombieChasing();
    Ref<ZombiePlayerController> FindAndChaseNewTarget() const;
    void HeadFor(Vec3 point);
    int EdgesTouched() const;

    Ref<ZombiePlayerController> zombiePlayerController;
    Ref<BaseZombieBotAI> zombieBotAI;
    Ref<NavMeshAgent> navMeshAgent;
    Ref<ZombieGameController> zombieGameController;
    Ref<CharacterController> characterController;
    ZombieBotState currZombieBotState = ZombieBotState::IDLE;
    bool isChoosingNextTarget = false;
    bool isIdle = false;
    bool touchLeftBound = false, touchRightBound = false, touchUpBound = false, touchDownBound = false;
    EdgeBound leftBound, rightBound, topBound, downBound;
    Ref<Object> zombieChasing;
    std::vector<Ref<Object>> listZombieChasing;
    Ref<ZombiePlayerController> targetPlayer;
    std::vector<Ref<Object>> listWayPointOnBridge;
    std::array<QuaterArea, 4> quaterAreas;
    std::array<Vec3, 4> separeteVectors{};
    float timeCounter = 0;
    bool enableBotAI = false;
    RoutineHandle wandering;
};

}  // namespace game::modes::zombie
