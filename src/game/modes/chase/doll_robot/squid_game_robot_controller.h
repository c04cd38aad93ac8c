// The doll robot. The server draws each of its turns, and every device plays that turn by its own timers.
#pragma once

#include "game/core/match/observers.h"
#include "game/modes/shared/field_of_view.h"
#include "platform/engine/animation/animator.h"

namespace game::modes::doll_robot {

struct SquidGameRemoteConfig {
    // Seconds for which it looks away.
    float minTime = 5;
    float maxTime = 10;
    float percent_fast_scan = 30;
};

class SquidGameRobotController : public BaseGameControllerObserverNetwork {
    using Robot = SquidGameRobotController;

public:
    Rpc<float> RpcPlayTurnNormal{this, "RpcPlayTurnNormal", Skip::Server, &Robot::PlayTurnNormal};
    Rpc<float, float> RpcPlayTurnFastScan{this, "RpcPlayTurnFastScan", Skip::Server, &Robot::PlayTurnFastScan};
    Rpc<float, float> RpcPlayTurnFastScanFake{this, "RpcPlayTurnFastScanFake", Skip::Server,
                                              &Robot::PlayTurnFakeFastScan};

    // All in seconds.
    Synced<float> timeRunning{this};
    Synced<float> timeScanning{this};      // a fast scan takes half of it
    Synced<float> timeScanningFast{this};  // the warning before a fast scan, real or fake

    SquidGameRemoteConfig gameConfig;
    Ref<FieldOfView> fieldOfView;
    // Each hides itself.
    Ref<Object> smokeNormal;
    Ref<Object> smokeFast;

    bool isScanning = false;
    bool isFastScan = false;

    // On the server. A real turn raises the first four in this order, and a fake one only the last two.
    Event<> OnMonsterStartTurnBackToPlayer;
    Event<> OnMonsterAlreadyTurnBackToPlayer;
    Event<> OnMonsterStartTurnAway;
    Event<> OnMonsterAlreadyTurnAway;
    Event<> OnMonsterPrepareFastScan;  // also opens a real fast scan
    Event<> OnMonsterDoneFastScan;

    void GameSessionStart() override;
    void GameSessionEnd() override;

protected:
    void OnCreate() override;

private:
    Routine IEPlayTurns();
    void PlayNextTurn();
    bool DrawFake();

    void PlayTurnNormal(float running) { StartTurn(running, LookAtRunners()); }
    void PlayTurnFastScan(float running, float warning) { StartTurn(running, WarnAndLook(warning)); }
    void PlayTurnFakeFastScan(float running, float warning) { StartTurn(running, WarnAndCalmDown(warning)); }
    void StartTurn(float running, Routine ending) { turn = StartRoutine(IETurn(turn, running, std::move(ending))); }
    Routine IETurn(RoutineHandle previous, float running, Routine ending);

    Routine WarnAndLook(float warning);
    Routine WarnAndCalmDown(float warning);
    Routine LookAtRunners();
    Routine RobotTurnFront();
    Routine RobotScanning();
    Routine RobotTurnBack();
    Routine TurnHead(const char* trigger);

    void AnimDanger();
    void Trigger(const char* trigger) const;
    void Raise(const Event<>& event) const;
    Routine XiKhoiSound();
    Routine QuayDauSoundEffect();

    Ref<Animator> bossAnimatorController;
    RoutineHandle turn;
    bool hasHeadTurned = false;  // the clips tell
    int fakeTurnCounter = 0;     // turns until one may be fake again
};

}  // namespace game::modes::doll_robot
