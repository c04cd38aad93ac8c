/*
 * Plays the doll's endless series of turns: a running time, then a look at the runners or a false
 * alarm. Only the server draws the kind of turn and its durations; it plays the turn itself and
 * sends the same numbers to the clients. On each device the routines then move the head, keep
 * isScanning and isFastScan, which the runners read to judge themselves, and time smoke and sound.
 * The animator's clip events tell when the head has arrived.
 */
#include "game/modes/chase/doll_robot/squid_game_robot_controller.h"

#include "game/core/audio/sound_manager.h"

namespace game::modes::doll_robot {
namespace {

constexpr const char* TRIGGER_TURN_FRONT = "TurnFront";
constexpr const char* TRIGGER_TURN_BACK = "TurnBack";
constexpr const char* TRIGGER_DANGER = "Danger";
constexpr const char* TRIGGER_CALMDOWN = "CalmDown";

constexpr float kGrace = 0.5f;  // seconds from the head's arrival to the scan
constexpr float kFakeChance = 0.2f;
constexpr int kTurnsBetweenFakes = 3;

}  // namespace

void SquidGameRobotController::OnCreate() {
    bossAnimatorController = GetComponent<Animator>();
    for (const char* signal : {"CompleteTurnFront", "CompleteTurnBack"}) {
        // One flag serves both clips, since TurnHead clears it before each turn and only one turn
        // is under way at a time.
        bossAnimatorController->OnEvent(signal).Subscribe(this, [this] { hasHeadTurned = true; });
    }
}

void SquidGameRobotController::GameSessionStart() {
    BaseGameControllerObserverNetwork::GameSessionStart();
    if (IsServer()) StartRoutine(IEPlayTurns());
}

void SquidGameRobotController::GameSessionEnd() {
    Log::Info("game session end ");
    BaseGameControllerObserverNetwork::GameSessionEnd();
    StopAllRoutines();
}

Routine SquidGameRobotController::IEPlayTurns() {
    // Counts down after each turn, fast or not. A draw sets 3, which is 2 after that same turn,
    // then 1, then 0, so the third turn after a draw is the first that can draw again.
    for (;; fakeTurnCounter = std::max(fakeTurnCounter - 1, 0)) {
        PlayNextTurn();
        co_await turn;
    }
}

void SquidGameRobotController::PlayNextTurn() {
    // A setting of 30 makes about three turns in ten fast; 0 makes none, as the comparison is
    // strict.
    const bool isFast = Random::Value() * 100 < gameConfig.percent_fast_scan;
    timeRunning = Random::Range(gameConfig.minTime, gameConfig.maxTime);
    if (!isFast) {
        PlayTurnNormal(timeRunning);
        RpcPlayTurnNormal(timeRunning);
    } else if (DrawFake()) {
        timeScanningFast = Random::Range(1.f, 2.f);
        PlayTurnFakeFastScan(timeRunning, timeScanningFast);
        RpcPlayTurnFastScanFake(timeRunning, timeScanningFast);
    } else {
        timeScanningFast = Random::Range(0.3f, 1.f);
        PlayTurnFastScan(timeRunning, timeScanningFast);
        RpcPlayTurnFastScan(timeRunning, timeScanningFast);
    }
}

// Drawing uses up the chance, whatever comes of it.
bool SquidGameRobotController::DrawFake() {
    if (fakeTurnCounter > 0) return false;
    // Set before the roll, so a failed roll also blocks the next draws.
    fakeTurnCounter = kTurnsBetweenFakes;
    return Random::Value() < kFakeChance;
}

Routine SquidGameRobotController::IETurn(RoutineHandle previous, float running, Routine ending) {
    Log::Info("Player running{}", running);
    // Counted from the start of this routine, not from the end of the previous turn, so a late
    // client catches up: if that turn ends within the running time, nothing is added.
    co_await Seconds(running);
    // A client that has stalled can still be in the turn before, and the head does one thing at a time.
    if (previous.IsRunning()) co_await previous;
    co_await ending;
}

Routine SquidGameRobotController::WarnAndLook(float warning) {
    // Stays set until the head has turned back: it halves the scan, and runners caught meanwhile
    // are logged under the sudden turn.
    isFastScan = true;
    AnimDanger();
    co_await Seconds(warning);
    co_await LookAtRunners();
    isFastScan = false;
}

// Opens with the same alarm as a real fast scan, but the head stays put and isScanning is left
// alone, so this catches nobody.
Routine SquidGameRobotController::WarnAndCalmDown(float warning) {
    AnimDanger();
    co_await Seconds(warning);
    Trigger(TRIGGER_CALMDOWN);
    Raise(OnMonsterDoneFastScan);
    co_await Seconds(1);
}

Routine SquidGameRobotController::LookAtRunners() {
    co_await RobotTurnFront();
    co_await RobotScanning();
    co_await RobotTurnBack();
}

Routine SquidGameRobotController::RobotTurnFront() {
    Raise(OnMonsterStartTurnBackToPlayer);
    smokeNormal->Show();
    // Started without waiting, so that both sounds play while the head turns.
    StartRoutine(XiKhoiSound());
    StartRoutine(QuayDauSoundEffect());
    co_await TurnHead(TRIGGER_TURN_FRONT);
    Raise(OnMonsterAlreadyTurnBackToPlayer);
}

Routine SquidGameRobotController::RobotScanning() {
    co_await Seconds(kGrace);
    isScanning = true;
    // A timeScanning of 3 gives 3 seconds on a normal turn and 1.5 on a fast one.
    co_await Seconds(isFastScan ? timeScanning / 2 : timeScanning.Get());
    fieldOfView->Hide();
    // Cleared before the head turns away, so runners may already move during RobotTurnBack.
    isScanning = false;
}

Routine SquidGameRobotController::RobotTurnBack() {
    Raise(OnMonsterStartTurnAway);
    SoundManager::Instance().PlaySfx("modes/doll_robot/squid_quay_dau");
    co_await TurnHead(TRIGGER_TURN_BACK);
    Raise(OnMonsterAlreadyTurnAway);
}

Routine SquidGameRobotController::TurnHead(const char* trigger) {
    // Must come before the trigger, or the flag left by the previous turn would end the wait at
    // once. The wait has no time limit, so the clip has to raise its event.
    hasHeadTurned = false;
    Trigger(trigger);
    fieldOfView->isMonsterRotating = true;
    co_await Until([this] { return hasHeadTurned; });
    fieldOfView->isMonsterRotating = false;
}

void SquidGameRobotController::AnimDanger() {
    Raise(OnMonsterPrepareFastScan);
    Trigger(TRIGGER_DANGER);
    smokeFast->Show();
    SoundManager::Instance().PlaySfx("modes/doll_robot/squid_xi_khoi");
    StartRoutine(QuayDauSoundEffect());
}

void SquidGameRobotController::Trigger(const char* trigger) const {
    // Drops triggers not yet used, which could otherwise start an old clip after this one.
    bossAnimatorController->ClearTriggers();
    bossAnimatorController->SetTrigger(trigger);
}

void SquidGameRobotController::Raise(const Event<>& event) const {
    // Subscribers on a pure client hear nothing; there only the flags and effects change.
    if (IsServer()) event();
}

// Three puffs, in step with the jerks of the clip "TurnFront".
Routine SquidGameRobotController::XiKhoiSound() {
    SoundManager::Instance().PlaySfx("modes/doll_robot/squid_xi_khoi");
    // The puffs sound at 0, 1.1 and 2.0 seconds, and QuayDauSoundEffect follows at 2.5.
    for (const double pause : {1.1, 0.9}) {
        co_await Seconds(pause);
        SoundManager::Instance().PlaySfx("modes/doll_robot/squid_xi_khoi");
    }
}

Routine SquidGameRobotController::QuayDauSoundEffect() {
    co_await Seconds(2.5);
    SoundManager::Instance().PlaySfx("modes/doll_robot/squid_quay_dau");
}

}  // namespace game::modes::doll_robot
