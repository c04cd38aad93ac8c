/*
 * Moves a racer, handles what hits it and takes it over the finish line. OnUpdate steers a person
 * by the stick and OnPhysicsStep applies gravity, both only on the device in control, while bots
 * are stepped on the server through MoveByDirection. Hits from falls, traps and the monster's gaze
 * lead to HitByTrap, which accepts one at a time and starts the routine that freezes and respawns
 * the racer. isStunning guards against a second hit, isFreeze blocks movement, and isMoving
 * decides whether the monster's gaze counts. Crossing the line or the end of the session stops a
 * running hit, so both must clear the state it leaves behind.
 */
#include "game/modes/chase/obstacle_race/monster_player_controller.h"

#include "game/core/audio/sound_manager.h"
#include "game/core/hud/racing_position_tracker.h"
#include "game/modes/chase/obstacle_race/bots/monster_game_bot_controller.h"
#include "game/modes/chase/obstacle_race/monster_game_controller.h"
#include "game/modes/shared/controls.h"
#include "game/modes/shared/effects.h"
#include "game/modes/shared/monster_camera_follower.h"
#include "platform/cloud/remote_config.h"
#include "platform/net/smoothing/transform_smoother.h"
#include "platform/physics/queries.h"

namespace game::modes::obstacle_race {
namespace {

// Seconds.
constexpr float kFrozen = 1;
constexpr float kRespawning = 0.1f;
constexpr float kToThePodium = 2;
// Below this a racer is already falling, and neither walks nor is pushed off a ledge.
constexpr float kFallingHeight = -2;

// The racers' speed factor of the remote configuration. A text that is no sane factor keeps the built-in one.
float DragSensity() {
    // The whole text has to parse: "1.4" gives 1.4, while "1.4x", "0", "nan", "5" and an empty
    // text all fall back to 1.25.
    constexpr float kBuiltIn = 1.25f;
    const std::string text = platform::cloud::RemoteConfig::Instance().GetText("drag_sensity");
    char* end = nullptr;
    const float factor = std::strtof(text.c_str(), &end);
    const bool isSane =
        !text.empty() && end == text.c_str() + text.size() && std::isfinite(factor) && factor > 0 && factor <= 4;
    return isSane ? factor : kBuiltIn;
}

const char* HitSound(MonsterGameTrapEnum kind) {
    if (kind == MonsterGameTrapEnum::BossDeathView) return "modes/obstacle_race/spotted";
    return kind == MonsterGameTrapEnum::Fall ? "modes/obstacle_race/fall" : "modes/obstacle_race/hit";
}

}  // namespace

void MonsterPlayerController::OnCreate() {
    BasePlayerController::OnCreate();
    _monsterGameController = GlobalGameManager::GetGameController<MonsterGameController>();
    _controller = GetComponent<CharacterController>();
    _inGameSmoothSyncTurning = GetComponent<InGameSmoothSyncTurning>();
    characterState = 0;
    playerIndicator->Hide();
}

void MonsterPlayerController::OnStartLocalPlayer() {
    BasePlayerController::OnStartLocalPlayer();
    MonsterCameraFollower::Instance()->SetSpectatingCharacter(Self(), false);
}

void MonsterPlayerController::GameSessionStart() {
    BasePlayerController::GameSessionStart();
    isFreeze = false;
    _hasStartGame = true;
    if (IsBot()) botController->OnBotStartGame();
}

// A hit still under way ends here, frozen: nobody comes back once the race is over.
void MonsterPlayerController::GameSessionEnd() {
    // A stopped routine never reaches its own clean-up, so the stun flag and the stars are reset
    // by hand below.
    hit.Stop();
    isStunning = false;
    stunParticleSystem->Hide();
    isFreeze = true;
    isMoving = false;
    if (IsClient() && !HasFinished()) playerAnimatorController->PlayIdleAnimation();
    if (IsBot()) botController->OnBotCompletedGame();
}

void MonsterPlayerController::ProcessWhenOnApplicationPause(bool isPaused) {
    BasePlayerController::ProcessWhenOnApplicationPause(isPaused);
    if (HasAuthority()) StopRunning();
}

void MonsterPlayerController::OnUpdate() {
    if (!_hasStartGame || !IsControlledHere()) return;
    // Without a foot object the ray starts 0.1 above the racer's position, so with a length of 0.4
    // it reaches 0.3 below it.
    const Vec3 foot = _footTransform ? _footTransform->Position() : Position() + kUp * 0.1f;
    checkGroundedByRayCast = Physics::Raycast(foot, -kUp, _checkingGrounDistance, _groundLayerMask).has_value();
    if (isFreeze) {
        isMoving = false;
        return;
    }
    if (!IsBot()) FollowStick(checkGroundedByRayCast);
}

void MonsterPlayerController::FollowStick(bool isOnGround) {
    Vec3 move = GroundDirection(*_monsterGameController->monsterUIController->joyStick);
    isMoving = move != Vec3(0);
    // Sent only when the state changes, not on every frame the stick is held.
    if (isMoving && characterState == 0) StartRunning();
    if (!isMoving && characterState == 1) StopRunning();

    const bool isFalling = Position().y < kFallingHeight;
    // Pushes a racer that hangs on an edge away from it. isMoving was set before this, so the push
    // alone does not count as moving for the monster. A push of 0.3 gives 0.3 * 0.6 * 5 * 1.25 =
    // 1.125 units a second with the default speeds.
    if (!isOnGround && !isFalling) move += edgeFallMovement * edgeFallFactor;
    if (_controller->IsEnabled() && !isFalling) _controller->Move(move * Time::Delta() * playerSpeed * DragSensity());
    if (isMoving) Self().Face(move);
}

void MonsterPlayerController::MoveByDirection(Vec3 direction) {
    if (!IsServer() || !IsBot() || isFreeze) return;
    const Vec3 way = Flat(direction);
    // A zero vector has no direction to normalise or to face.
    if (way == Vec3(0)) return;
    Self().Face(way);
    isMoving = true;
    if (_controller->IsEnabled()) _controller->Move(Normalize(way) * Time::Delta() * playerSpeed * DragSensity());
}

void MonsterPlayerController::OnPhysicsStep() {
    if (!_hasStartGame || !IsControlledHere() || HasFinished()) return;
    if (_controller->IsEnabled()) {
        // Landing resets the fall, so speed does not pile up while the racer stands; an upward
        // speed is left alone. In the air a step of 0.02 s adds -9.81 * 0.02, about -0.2.
        verticalSpeed =
            _controller->IsGrounded() && verticalSpeed < 0 ? 0 : verticalSpeed + GravityValue * Time::Delta();
        _controller->Move(kUp * verticalSpeed * Time::Delta());
    }
    // Lower than kFallingHeight, so between -2 and -2.5 a racer drops without steering before the
    // fall counts as a hit.
    if (Position().y < _deathYPosition) Fell();
}

// A hit that is already being handled sends nothing, so a fall under lag brings one respawn.
void MonsterPlayerController::Fell() {
    if (isStunning) return;
    if (const auto bot = botController.As<MonsterGameBotController>()) return bot->HitByTrap();
    ReportHit(Kind::Fall);
}

void MonsterPlayerController::OnControllerHit(const Collision& hit) {
    if (hit.collider.Self().layer != Layers::Named("Ground")) return;
    // Points from the contact towards the racer, and is cleared once the ray finds ground beneath
    // the foot. The parameter hides the member `hit`, which is the handle of the running hit
    // routine.
    edgeFallMovement = checkGroundedByRayCast ? Vec3(0) : Flat(Position() - hit.point);
}

void MonsterPlayerController::SpottedByMonster() {
    if (isSafe || !isMoving || isStunning) return;
    ReportHit(Kind::BossDeathView);
}

void MonsterPlayerController::BotSpottedByMonster() {
    if (isSafe) return Log::Info("Bot spotted but safe");
    if (!isMoving) return Log::Info("bot not moving, ok");
    // The clients are told only of a hit the server accepted, so they do not replay a refused one.
    if (HitByTrap(Kind::Null)) RpcBotHitByTrap();
}

// For a person on another device the Rpc goes out even if the server's copy refuses the hit, since
// the owner runs the same checks against its own state. Bots are handled by their own controller.
void MonsterPlayerController::ServerHit(Kind kind) {
    if (!IsServer()) return;
    if (const auto bot = botController.As<MonsterGameBotController>()) return bot->HitByTrap();
    // A host that owns the racer has played it already, as an owner.
    if (HitByTrap(kind) || !HasAuthority()) RpcTrapHit(kind);
}

// The range check rests on the enum's order, UmbrellaTrap first and Null last, so a new kind has
// to be declared between them.
bool MonsterPlayerController::HitByTrap(Kind kind) {
    // A command's argument is whatever the sender wrote.
    if (kind < Kind::UmbrellaTrap || kind > Kind::Null) return false;
    if (isStunning || HasFinished() || _monsterGameController->IsEndGame()) return false;
    hit = StartRoutine(IEHitByTrap(kind));
    return true;
}

Routine MonsterPlayerController::IEHitByTrap(Kind kind) {
    Log::Info("{} hit by {}", playerName.Get(), EnumName(kind));
    stunParticleSystem->Show();
    if (NetworkClient::Active()) SoundManager::Instance().PlaySfx(HitSound(kind));
    ChangeToIdle();
    // The racer is about to leave for its checkpoint, so protection from the place where it was
    // hit must not go with it.
    isSafe = false;
    isStunning = true;
    isFreeze = true;
    if (blinkScript) blinkScript->Blink();
    co_await Seconds(kFrozen);

    stunParticleSystem->Hide();
    // One who finished meanwhile stays on the line, and once the race is over everybody stays where they are.
    if (HasFinished() || _monsterGameController->IsEndGame()) co_return void(isStunning = false);
    // isFreeze falls after 1 s but isStunning only after 1.1 s, so no new hit starts while the
    // racer is being put back. The controller stays off for the same 0.1 s.
    isFreeze = false;
    Respawn();
    SpawnEffect(reviveEffect, Position() + kUp);
    if (NetworkClient::Active()) SoundManager::Instance().PlayRespawn();
    co_await Seconds(kRespawning);

    isStunning = false;
    if (IsControlledHere()) _controller->SetEnabled(true);
}

void MonsterPlayerController::Respawn() {
    if (!IsControlledHere()) return;
    // While it is off, neither the stick nor gravity moves the racer, so the teleport is not mixed
    // with a step from the old place.
    _controller->SetEnabled(false);
    // Speed gathered in the fall would otherwise carry on at the checkpoint.
    verticalSpeed = 0;
    edgeFallMovement = Vec3(0);
    const Vec3 spot = RespawnSpot();
    Log::Info("{} is back at z {}", playerName.Get(), spot.z);
    Self().Require<TransformSmoother>().Teleport(spot, Self().Rotation());
}

Vec3 MonsterPlayerController::RespawnSpot() const {
    const Object& spot = latestCheckpoint ? *latestCheckpoint : *_monsterGameController->firstCheckPoint;
    // Only z comes from the checkpoint. A racer that fell at x 3.4 returns at x 1, and one at x
    // -0.2 keeps -0.2.
    return {std::clamp(Position().x, -1.f, 1.f), 0, spot.Position().z};
}

void MonsterPlayerController::ChangeToMove() {
    // Recorded even for a frozen or finished racer; only the animation and the turning mode are
    // held back.
    characterState = 1;
    if (HasFinished() || isFreeze) return;
    playerAnimatorController->PlayRunAnimation();
    if (_inGameSmoothSyncTurning) _inGameSmoothSyncTurning->ChangeToDynamicState();
}

void MonsterPlayerController::ChangeToIdle() {
    isMoving = false;
    characterState = 0;
    // Keeps a late idle call from replacing the victory animation.
    if (HasFinished()) return;
    playerAnimatorController->PlayIdleAnimation();
    if (_inGameSmoothSyncTurning) _inGameSmoothSyncTurning->ChangeToStaticState();
}

// A racer hit on the line has finished all the same: the hit stops where it is, and nothing sends it back.
// The synchronised flag may reach a client before the call, so only its own finish time says it has crossed here.
void MonsterPlayerController::PlayerCrossTheFinishLine(int place) {
    if (_finishTimeStamp != 0 || place < 1) return;
    isPlayerFinish = true;
    playerFinishRank = place;
    // Comes first because a hit in its last 0.1 s would switch the controller back on after it is
    // disabled below.
    hit.Stop();
    isStunning = false;
    stunParticleSystem->Hide();
    if (_inGameSmoothSyncTurning) _inGameSmoothSyncTurning->ChangeToStaticState();
    _controller->SetEnabled(false);
    isMoving = false;
    isFreeze = true;
    // Zero means "not finished", so a finish time of 0 is raised to 0.001.
    _finishTimeStamp = std::max(_monsterGameController->countDownClockController->CalculateFinishTime(), 0.001f);
    Invoke(kToThePodium, [this] { HideWhenFinish(); });

    if (IsClient()) {
        playerAnimatorController->PlayVictoryAnimation();
        if (HasAuthority()) {
            if (NetworkClient::Active()) SoundManager::Instance().PlaySfx("modes/obstacle_race/finish");
            _monsterGameController->StartSpectatingMode();
        }
    }
    _monsterGameController->OnPlayerFinishGame(uniquePlayerId);
    // Clients reach this point through RpcCrossFinishLine, so only the server passes the finish on
    // and reports it to the room.
    if (!IsServer()) return;
    RpcCrossFinishLine(place);
    _monsterGameController->roomController->OnPlayerCompleteGame(*this);
}

void MonsterPlayerController::HideWhenFinish() {
    _monsterGameController->SetPlayerFinish(*this, playerFinishRank);
    isOnThePodium = true;
}

void MonsterPlayerController::PassCheckPoint(int index) const {
    // Checkpoint 0 is the start and has no mark on the tracker, so checkpoint 3 is reported as 2.
    if (index != 0) RacingPositionTracker::Instance()->PassCheckPoint(index - 1);
}

void MonsterPlayerController::CalculateScore() {
    Log::Info("Player {} calculate score:", playerName);
    if (_finishTimeStamp != 0) {
        // An earlier finish scores higher: 40 s beats 55 s by 15 points. Those who did not finish
        // are ranked by how far along z they came.
        convertedGameScore = MAX_SCORE_VALUE - _finishTimeStamp;
        Log::Info("Finish, time: {}", _finishTimeStamp);
        Log::Info("Score: {}", convertedGameScore);
    } else {
        convertedGameScore = Position().z;
        Log::Info("Not finish, score: {}", convertedGameScore);
    }
}

}  // namespace game::modes::obstacle_race
