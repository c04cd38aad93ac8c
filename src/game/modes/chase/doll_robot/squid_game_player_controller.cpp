/*
 * Takes a runner from the start of the session to its finish or death. On the controlling device,
 * each frame first checks whether the robot has caught it moving, then reads the button and the
 * stick; a bot stops after the check. Death and the finish line both end in LeaveTheRace, which
 * takes the runner out of play and, on the server, reports it as done. A dead player's object can
 * still be steered, as a ghost.
 */
#include "game/modes/chase/doll_robot/squid_game_player_controller.h"

#include "game/core/players/base_bot_controller.h"
#include "game/modes/chase/doll_robot/bots/squid_game_bot_controller.h"
#include "game/modes/chase/doll_robot/squid_game_controller.h"
#include "game/modes/chase/doll_robot/squid_game_room_controller.h"
#include "game/modes/shared/controls.h"
#include "game/modes/shared/monster_camera_follower.h"
#include "platform/engine/tween.h"
#include "platform/physics/queries.h"

namespace game::modes::doll_robot {
namespace {

// Above any distance at which somebody died, and below any finisher.
constexpr float kSurvivorScore = 180;
// Shared by Death and SpawnGhost, so a bot's ghost gets its pilot about when its body is hidden.
constexpr float kSecondsToBecomeAGhost = 2;

}  // namespace

void SquidGamePlayerController::OnCreate() {
    BasePlayerController::OnCreate();
    squidGameController = GlobalGameManager::GetGameController<SquidGameController>();
    controller = GetComponent<CharacterController>();
    walk.Attach(Self());

    hitBox->onTriggerEnterAction.Subscribe(this, &Runner::PunchOther);
    Animator& animator = playerAnimatorController->Self().Require<Animator>();
    striker.Attach(*this, animator, *hitBox, [this] { return JudgesItsPunches(); });
    animator.OnEvent("EndPunch").Subscribe(this, &Runner::EndPunch);
}

void SquidGamePlayerController::OnStartLocalPlayer() {
    BasePlayerController::OnStartLocalPlayer();
    MonsterCameraFollower::Instance()->SetSpectatingCharacter(Self(), false);
}

void SquidGamePlayerController::GameSessionStart() {
    BasePlayerController::GameSessionStart();
    hasStartGame = true;
    if (IsBot()) botController->OnBotStartGame();
}

void SquidGamePlayerController::GameSessionEnd() {
    ChangeToIdle();
    if (IsBot()) botController->OnBotCompletedGame();
}

void SquidGamePlayerController::ProcessWhenOnApplicationPause(bool isPaused) {
    BasePlayerController::ProcessWhenOnApplicationPause(isPaused);
    StopRunning();
}

void SquidGamePlayerController::OnUpdate() {
    if (!hasStartGame || !IsControlledHere() || HasCrossedTheLine()) return;
    // A stunned runner leaves before DetectMoving, so the robot cannot catch it.
    if (isGhostTransforming || state.Is(CharacterState::Stunned)) return;
    DetectMoving();
    if (IsBot()) return;
    ReadPunchButton();
    // ThrowPunch acts here at once, so a standing punch begun in this very frame already holds the
    // feet still.
    if (!state.Is(CharacterState::StandingPunch)) FollowStick();
}

void SquidGamePlayerController::OnPhysicsStep() {
    if (hasStartGame && IsControlledHere()) walk.Fall();
}

void SquidGamePlayerController::DetectMoving() {
    const SquidGameRobotController& robot = *squidGameController->robot;
    if (!robot.isScanning || squidGameController->IsDetected(uniquePlayerId)) return;
    if (!isMoving && !state.Is(CharacterState::StandingPunch)) return;
    // Stored before the report, which can kill the runner at once when no soldier is free. Moving
    // outranks punching, so a punch thrown on the run counts as a run.
    detectedFor = !isMoving ? Cause::Punch : robot.isFastScan ? Cause::RunFastTurn : Cause::RunNormalTurn;
    squidGameController->ReportDetection(uniquePlayerId);
}

void SquidGamePlayerController::ReadPunchButton() {
    if (!state.Is(CharacterState::Idle) && !state.Is(CharacterState::Running)) return;
    if (ButtonDown(inputConfig, Zanto_InputType::PUNCH)) {
        CoreAnalytic::LogEvent("squid_punch_click");
    } else if (!DebugKeyDown(Key::A)) {
        return;
    }
    // Armed by each press and cleared by the first hit in PunchOther, so one press logs one hit at
    // most.
    canSendPunchEvent = true;
    ThrowPunch();
}

// It steers the ghost too.
void SquidGamePlayerController::FollowStick() {
    const Vec3 move = GroundDirection(*squidGameController->squidGameUIController->joyStick);
    const bool isPushed = move != Vec3(0);
    // A ghost's state stays Dead, so it skips both calls and only moves; isMoving stays false and
    // the robot ignores it.
    if (isPushed && state.Is(CharacterState::Idle)) StartRunning();
    if (!isPushed && state.Is(CharacterState::Running)) StopRunning();
    if (isPushed) MoveByDirection(move);
}

void SquidGamePlayerController::MoveByDirection(Vec3 direction) const {
    // With three runners ahead, a speed of 5 and a rate of 0.1, the extra is 1.5 and the factor 1
    // + 1.5 / 5 = 1.3.
    walk.Walk(direction, 1 + GetExtraSpeed() / walk.speed);
}

float SquidGamePlayerController::GetExtraSpeed() const {
    const int ahead = GlobalGameManager::GetRoomController<SquidGameRoomController>()->GetNumPlayerAhead(*this);
    return walk.speed * squidGameController->buffSpeedRate * static_cast<float>(ahead);
}

void SquidGamePlayerController::ChangeToMove() {
    // Kept even when the change of state is refused: a copy that is still stunned thus remembers
    // that its owner runs, and EndStun chooses between running and idling by it.
    isMoving = true;
    if (IsStunOrDeathOrFinish() || !state.To(CharacterState::Running)) return;
    walk.SetMoving(true);
    playerAnimatorController->PlayRunAnimation();
}

void SquidGamePlayerController::ChangeToIdle() {
    isMoving = false;
    if (IsStunOrDeathOrFinish() || !state.To(CharacterState::Idle)) return;
    playerAnimatorController->PlayIdleAnimation();
}

void SquidGamePlayerController::PlayerCrossTheFinishLine() {
    if (HasCrossedTheLine() || IsDie()) return;
    // HasCrossedTheLine tests this for zero, so setting it first turns away a second call.
    finishTimeStamp = squidGameController->countDownClockController->CalculateFinishTime();
    // The server tells the copies, and an owner elsewhere tells the server. A copy brought here by
    // the Rpc passes nothing on.
    if (IsServer()) {
        RpcCrossFinishLine();
    } else if (HasAuthority()) {
        CmdCrossFinishLine();
    }
    if (IsControlledHere()) TweenRotation(Self(), LookRotation(-kForward), {.seconds = 0.4f});
    playerAnimatorController->PlayVictoryAnimation();
    LeaveTheRace();

    if (IsBot()) botController->OnBotCompletedGame();
    if (!HasAuthority()) return;
    if (squidGameController->IsLocalPlayMode()) squidGameController->uiController->ShowX2SpeedButton();
    squidGameController->StartSpectatingMode();
}

void SquidGamePlayerController::PlayGetShotEffect() {
    // A runner can cross between the soldier's order and the clip's firing; it then keeps its
    // finish.
    if (HasCrossedTheLine()) return;
    getShootedEffect->Show();
    Death();
}

void SquidGamePlayerController::Death() {
    if (IsDie()) return;
    state.To(CharacterState::Dead);
    calls.Cancel("EndPunch");
    // Taken now, because the ghost goes on moving this object while the score needs the place of
    // death.
    diePosZ = Position().z;
    playerAnimatorController->ClearAllTrigger();
    playerAnimatorController->PlayDeathSquidGame();
    Self().layer = Layers::Named("Ghost");
    HideNameTxt();
    HideShadowWhenDie();
    // Holds OnUpdate back until HideWhenDie clears it; after that the stick steers the ghost.
    isGhostTransforming = true;
    Invoke(kSecondsToBecomeAGhost, [this] { HideWhenDie(); });

    if (IsControlledHere()) BecomeGhost();
    if (const auto bot = botController.As<SquidGameBotController>()) bot->ChangeState(MonsterBotState::DIE);
    // Left until the state and diePosZ are set, because on the server it reports the runner as
    // done.
    LeaveTheRace();
}

void SquidGamePlayerController::ServerCrossFinishLine() {
    constexpr float kReach = 1;  // metres: no owner can claim the finish from farther back
    // With the line at z = 100, a claim from 99.2 is accepted and one from 98.5 is dropped.
    if (Position().z >= squidGameController->finishLineZ - kReach) PlayerCrossTheFinishLine();
}

void SquidGamePlayerController::LeaveTheRace() {
    // Makes IsStunOrDeathOrFinish true, which refuses later punches and changes between running
    // and idling.
    isPlayerFinish = true;
    isMoving = false;
    controller->detectCollisions = false;
    hitBox->Hide();
    stunEffect->Hide();
    if (HasAuthority()) squidGameController->squidGameUIController->punchBtn->Hide();

    squidGameController->OnPlayerFinishGame(uniquePlayerId);
    if (IsServer()) squidGameController->roomController->OnPlayerCompleteGame(*this);
}

void SquidGamePlayerController::HideWhenDie() {
    playerAnimatorController->Hide();
    isGhostTransforming = false;
}

void SquidGamePlayerController::SpawnGhost() {
    ghost->Show();
    if (IsBot() && IsServer()) Invoke(kSecondsToBecomeAGhost, [this] { ghost->InitAIPilot(); });
}

void SquidGamePlayerController::CalculateScore() {
    Log::Info("Player {} calculate score:", playerName);
    if (HasCrossedTheLine()) {
        // The earlier the finish, the higher the score. A runner that died at z = 42 gets 42, and
        // one alive but short of the line gets 180.
        convertedGameScore = MAX_SCORE_VALUE - finishTimeStamp;
        Log::Info("Finish, time: {}", finishTimeStamp);
        Log::Info("Score: {}", convertedGameScore);
    } else {
        convertedGameScore = IsDie() ? diePosZ : kSurvivorScore;
        Log::Info("Not finish, score: {}", diePosZ);
    }
}

EventParameters SquidGamePlayerController::InduceDataForEndStatusEvent() const {
    const CountDownClockController& clock = *squidGameController->countDownClockController;
    // The order decides: a runner caught punching is logged as such even after time has run out,
    // and a timeout outranks either kind of run.
    const char* cause = detectedFor == Cause::Punch           ? "punch"
                        : squidGameController->isTimeout      ? "timeout"
                        : detectedFor == Cause::RunNormalTurn ? "normal_head_turn"
                                                              : "sudden_head_turn";
    return {{"time", CoreAnalytic::HelperRoundUpTimeBy15(clock.gameTime - clock.currentTime)}, {cause, 1}};
}

}  // namespace game::modes::doll_robot
