// The moving obstacles of the race. The server decides every move, and the clients replay each one from its start, so
// that no position needs to stream. Whoever touches one goes back to the last checkpoint.
#pragma once

#include "game/core/decor/zigzac_movement_path.h"
#include "game/core/match/observers.h"
#include "game/foundation/bezier_curve.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/curve.h"
#include "platform/engine/layers.h"
#include "platform/physics/contacts.h"

namespace game::modes::obstacle_race {

BOOST_DEFINE_ENUM_CLASS(UmbrelaDirection, LEFT, RIGHT, UP, DOWN)

// Which way the world's axes run for each: -x, +x, +z, -z.
Vec3 WorldDirection(UmbrelaDirection direction);

// Hops about a box on a grid, turning now and then. Judged on the server.
class MonsterUmbrella : public BaseGameControllerObserverNetwork, public ContactListener {
    using Umbrella = MonsterUmbrella;

public:
    Rpc<Vec3, Quat, UmbrelaDirection> RpcRotateToMoveDirection{
        this, "RpcRotateToMoveDirection", Skip::Server,
        [this](Vec3 position, Quat rotation, UmbrelaDirection direction) {
            ReplayTurn(position, rotation, direction);
        }};
    Rpc<Vec3, Quat> RpcJump{this, "RpcJump", Skip::Server,
                            [this](Vec3 position, Quat rotation) { ReplayHop(position, rotation); }};
    Synced<UmbrelaDirection> currDirection{this};

    Ref<Animator> animator;
    Curve jumpAnimationCurve{{0, 0}, {0.5f, 1}, {1, 0}};  // height by share of the hop
    float timeJump = 0.5f;                                // seconds
    float heightJump = 1;
    float distanceJump = 2;  // also the grid's step, and how far it looks for walls
    float timeDelay = 0.4f;  // seconds of rest after a hop
    Ref<Object> topLeftPath;
    Ref<Object> bottomRightPath;
    float timeRotate = 0.3f;  // seconds
    float jumpDelay = 0.2f;   // seconds of rest after a turn
    Ref<Object> rayOrigin;
    LayerMask wallLayerMask = 0;

    // Whether a hop that way stays in the box and meets no wall.
    bool CanMove(UmbrelaDirection direction) const;
    // On the server: the next move, as the rules draw it.
    UmbrelaDirection ChooseDirection() const;

protected:
    void OnCreate() override;
    void OnStartServer() override;

private:
    void OnTriggerEnter(Collider& other) override;
    void Decide();
    void ReplayTurn(Vec3 position, Quat rotation, UmbrelaDirection direction);
    void ReplayHop(Vec3 position, Quat rotation);
    Routine IERotate(bool thenHop);
    Routine IEJump(bool thenDecide);

    Vec3 boxCentre{0};
    Vec3 boxHalfSize{0};
    float originY = 0;
    RoutineHandle moving;
};

// Runs back and forth along its path. Judged on the server.
class MonsterFireBall : public BaseGameControllerObserverNetwork, public ContactListener {
public:
    Rpc<Vec3, Quat, Vec3, Quat> RpcDecideNextMove{
        this, "RpcDecideNextMove", Skip::Server,
        [this](Vec3 position, Quat rotation, Vec3 target, Quat targetRotation) {
            Replay(position, rotation, target, targetRotation);
        }};
    Synced<bool> isMovingUp{this};

    float moveSpeed = 4;      // units a second
    float rotateSpeed = 540;  // degrees a second
    float distanceToleranceToTarget = 0.2f;
    float rotationToleranceToTarget = 2;  // degrees
    int currDirection = 1;
    Ref<ZigzacMovementPath> movementPath;  // of two points at least
    int currPointIndex = 0;

    // It always says so.
    bool IsMovingRight() const { return currDirection > 0; }
    Vec3 Target() const { return currTargetPos; }

    // On the server: the next point and the turn toward it. False for a path too short to run.
    bool DecideNextMove();
    void GameSessionStart() override;

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void Replay(Vec3 position, Quat rotation, Vec3 target, Quat targetRotation);

    bool isRotating = false;
    Vec3 currTargetPos{0};
    Quat targetRotation = kNoRotation;
};

BOOST_DEFINE_ENUM_CLASS(RotateDirection, CLOCK_WISE, COUNTER_CLOCK_WISE)

// A bar that swings a quarter turn at a time. Each device judges its own racers against it, dangerous or not.
class RotateTrap : public BaseGameControllerObserverNetwork, public ContactListener {
public:
    Rpc<Vec3, Quat, float> RpcRotateToNextTarget{
        this, "RpcRotateToNextTarget", Skip::Server,
        [this](Vec3 position, Quat rotation, float targetYaw) { ReceiveTurn(position, rotation, targetYaw); }};

    float rotateInterval = 2.5f;  // seconds
    Curve rotateCurve{{0, 0}, {0.6f, 1.08f}, {1, 1}};
    float timeRotate = 1;  // seconds
    RotateDirection rotateDirection = RotateDirection::CLOCK_WISE;
    std::vector<float> dangerRotations;  // target yaws at which it lies across the walk, for the bots

    bool isRotating = false;
    bool isDanger = false;
    float CurrTargetYRotation() const { return currTargetYRotation; }

    // The yaw after `current`, going round.
    static float NextTarget(RotateDirection direction, float current);

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void StartNextTurn();
    void ReceiveTurn(Vec3 position, Quat rotation, float targetYaw);
    void TurnTo(float targetYaw);
    Routine IERotate(float startYaw, float targetYaw);

    float timeCounter = 0;
    float currTargetYRotation = 0;
    RoutineHandle turning;
};

// A fish that leaps across the bridge on its curve and rests in the water. It hits whether or not it leaps.
class Fish : public Component, public ContactListener {
public:
    float timeJump = 1.4f;                 // seconds
    Ref<BezierCurve> fishMoveCurve;        // from the water on one side to the other
    Curve jumpSpeedCurve{{0, 0}, {1, 1}};  // from the share of the time to the share of the curve
    int fishDirection = 0;                 // 0 leaps from the curve's start to its end
    float currPercent = 0;
    bool isFlying = false;

    void Jump();

protected:
    void OnCreate() override;

private:
    void OnTriggerEnter(Collider& other) override;
    Routine IEJump();
    void PlaceOnCurve();
};

// Sends its two fish up in turn, at intervals the server draws.
class DeathBrigeControl : public BaseGameControllerObserverNetwork {
public:
    Rpc<int> RpcSpawnFish{this, "RpcSpawnFish", Skip::Nobody, &DeathBrigeControl::SpawnFish};

    std::vector<Ref<Fish>> fishes;
    float minSpawmInterval = 1.2f;  // seconds
    float maxSpawmInterval = 2.4f;
    int currFishIndex = 0;

protected:
    void OnStartServer() override;

private:
    void OnUpdate() override;
    void SpawnFish(int index) const;

    float spawnFishInterval = 0;
    float counter = 0;
};

}  // namespace game::modes::obstacle_race
