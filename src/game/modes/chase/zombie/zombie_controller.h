// A zombie that nobody plays. It rises where the spawner put it, wanders about that spot, chases the first person it
// notices and catches whoever it touches. The server decides all of it; clients see it move and play its clips.
#pragma once

#include "game/core/match/observers.h"
#include "game/core/sensors/character_sensor.h"
#include "game/modes/chase/zombie/zombie_animator_controller.h"
#include "game/modes/chase/zombie/zombie_player_event.h"
#include "platform/engine/layers.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/contacts.h"

namespace game::modes::zombie {

class ZombiePlayerController;

// IDLE lasts through the rise, while OnUpdate does nothing; afterwards the server switches between
// the other two.
enum class ZombieState { IDLE, CHASING, PAETRON };

class ZombieController : public BaseGameControllerObserverNetwork,
                         public ISensor,
                         public IZombiePlayerEvent,
                         public ContactListener {
public:
    // The server has already made the change itself when it sends any of these three, hence
    // Skip::Server.
    Rpc<> RpcChangeToChasing{this, "RpcChangeToChasing", Skip::Server, &ZombieController::ChangeToChasing};
    Rpc<> RpcPlayIdleAnimation{this, "RpcPlayIdleAnimation", Skip::Server,
                               [this] { zombieAnimatorController->PlayIdleAnimation(); }};
    Rpc<> RpcPlayRunAnimation{this, "RpcPlayRunAnimation", Skip::Server,
                              [this] { zombieAnimatorController->PlayRunAnimation(); }};

    Ref<NavMeshAgent> navMeshAgent;
    Ref<ZombieAnimatorController> zombieAnimatorController;
    Ref<Collider> collider;  // catches, once risen
    Ref<Object> raisingEffect;
    Ref<Object> zombieRenderer;
    // Closer than this to its destination, the agent counts as arrived.
    float distanceTolerance = 0.6f;
    // How far the next point lies from the centre, and also how far it looks for people after
    // losing a target.
    float paetronRadius = 6;
    float swithPaetronTargetDelay = 1.2f;  // seconds
    float INTERVAL_UPDATE_TARGET_POSITION = 0.4f;
    // Seconds of walking towards one point before it turns back.
    float TIMEOUT_MOVE = 4;
    float sensorRadius = 6.5f;  // as its sensor's

    ZombieState State() const { return currZombieState; }
    bool IsAwake() const { return alreadyAwake; }
    // Null without a target, and also when the target's object carries no ZombiePlayerController.
    Ref<ZombiePlayerController> Target() const;
    void SetMoveSpeed(float speed) const { navMeshAgent->speed = speed; }
    bool IsOnBridge() const;

    // The end of its rising.
    void AlreadyAwake();
    // Makes the present position the new centre and lets any target go.
    void ChangeToPaetron();
    // Expects no current target, since it does not unregister from an earlier one.
    void ChasingTarget(ZombiePlayerController& target);

    void DetectObject(Object& other) override;
    // Leaving the sensor does not end a chase.
    void UnDetectObject(Object&) override {}
    void NoticePlayerUnTargetable() override;

    void GameSessionEnd() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnStartClient() override;

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override { Catch(other); }
    void OnTriggerStay(Collider& other) override { Catch(other); }
    void Catch(Collider& other) const;

    void Wander();
    void Chase();
    void ChooseNextPaetronTarget();
    Routine IEPauseThenWalkTo(Vec3 point);
    void ChangeToChasing();
    void LooseTarget();
    void CastPlayerInRange();
    void NoticeWhoIsNear();

    ZombieState currZombieState = ZombieState::IDLE;
    Vec3 paetronCenter{0};
    // Set on arrival and cleared when the next walk or a chase begins, so that Wander does not
    // pick a new point in each frame of the pause.
    bool isChoosingNextTarget = false;
    Ref<Object> currTargetPlayer;
    // Shared by both states: seconds on the present walk while wandering, seconds since the last
    // path update while chasing.
    float timeCounter = 0;
    float distanceToTarget = 0;
    // Narrowed to the player layer in OnStart.
    LayerMask playerLayerMask = kAllLayers;
    bool alreadyAwake = false;
    // Kept so that a chase or a newly chosen point can stop the pause.
    RoutineHandle pausing;
};

}  // namespace game::modes::zombie
