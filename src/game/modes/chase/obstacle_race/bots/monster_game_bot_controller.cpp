/*
 * Runs a bot on the server as a timed state machine. Each update may raise its level, tests for
 * walls and ages the state; while MOVING it also steers, moves the runner and senses obstacles.
 * Monster events, track triggers and sensed obstacles go to the behaviour of the current level,
 * which answers through ChangeState, ChangeToStay and SetDirection. OnStartServer has to come
 * first, since it fetches the runner that the state changes act on.
 */
#include "game/modes/chase/obstacle_race/bots/monster_game_bot_controller.h"

#include "game/modes/chase/obstacle_race/monster_game_controller.h"
#include "game/modes/chase/obstacle_race/monster_player_controller.h"
#include "game/modes/chase/obstacle_race/obstacles.h"
#include "platform/physics/queries.h"

namespace game::modes::obstacle_race {
namespace {

using enum MonsterBotState;

constexpr float kSidestepLock = 2;  // seconds
constexpr float kSensorHeight = 0.9f;

Ref<MonsterGameBotController> BotIn(const Collider& other) {
    if (other.Self().tag != GameTags::BOT_TAG || !NetworkServer::Active()) return nullptr;
    return other.Self().GetComponent<MonsterGameBotController>();
}

}  // namespace

void MonsterGameBotController::OnStartServer() {
    _monsterGameController = gameController.As<MonsterGameController>();
    _monsterPlayerController = playerController.As<MonsterPlayerController>();
    if (botAI) level = botAI->level;

    MonsterController& monster = *_monsterGameController->monster;
    // The handlers look up Behaviour() when the event comes instead of keeping one, so a level
    // raised during the race counts from the next event on.
    monster.OnMonsterTurnAway.Subscribe(this, [this] { Behaviour().DetectMonsterTurnAway(); });
    monster.OnMonsterStartTurnBackToPlayer.Subscribe(this, [this] { Behaviour().DetectMonsterStartTurnBack(); });
    monster.OnMonsterAlreadyTurnBackToPlayer.Subscribe(this, [this] { Behaviour().DetectMonsterAlreadyTurnBack(); });
    monster.OnMonsterStartFocus.Subscribe(this, [this] { Behaviour().DetectMonsterStartFocus(); });
    monster.OnMonsterAlreadyFocus.Subscribe(this, [this] { Behaviour().DetectMonsterAlreadyFocus(); });
}

// Levels rise during the race, so the behaviours above the starting level must be assigned too,
// not just the first one.
BaseMonsterAI& MonsterGameBotController::Behaviour() const {
    const Ref<BaseBotAI>& ai = level == BotLevel::EASY ? _easyAI : level == BotLevel::NORMAL ? _normalAI : _hardAI;
    return *ai.As<BaseMonsterAI>();
}

void MonsterGameBotController::OnBotStartGame() {
    ChangeState(MOVING);
}

void MonsterGameBotController::OnBotCompletedGame() {
    // This has to precede the flag, which makes ChangeState ignore every later request.
    ChangeState(IDLE);
    _isEndGame = true;
}

// Asking for the current state again restarts nothing: the timer runs on and no new direction is
// drawn. IDLE sets no length, because OnUpdate never times it out.
void MonsterGameBotController::ChangeState(MonsterBotState state) {
    if (!IsServer() || _isEndGame || state == _currBotState) return;
    _currBotState = state;
    _timeInState = 0;
    MonsterPlayerController& runner = *_monsterPlayerController;
    switch (state) {
        case IDLE:
            runner.ChangeToIdle();
            runner.RpcBotIdle();
            break;
        case MOVING:
            _totalTimeInState = Random::Range(_minTimeInState, _maxTimeInState);
            currMoveDirection = ChooseDirection();
            runner.ChangeToMove();
            runner.RpcBotChangeToMove();
            break;
        // The runner is not stopped here; HitByTrap and SpottedByMonster tell it themselves after
        // the change.
        case SPOTTED:
            _totalTimeInState = delayWhenSpotted;
            break;
        case DODGE_UMBRELLA:
            runner.ChangeToMove();
            runner.RpcBotChangeToMove();
            _totalTimeInState = _timeMoveInDodgeState;
            // Sidesteps towards x = 0: a bot at x = 1.5 goes left.
            currMoveDirection = Position().x > 0 ? -kRight : kRight;
            break;
        case STAY:
            runner.ChangeToIdle();
            runner.RpcBotIdle();
            _totalTimeInState = _timeStay;
            break;
        default:
            break;
    }
}

void MonsterGameBotController::ChangeToStay(float seconds) {
    ChangeState(STAY);
    if (_currBotState == STAY) _totalTimeInState = seconds;
}

void MonsterGameBotController::SetRightPath(std::vector<Ref<Object>> path, float delay) {
    _rightPath = std::move(path);
    Invoke(delay, [this] { hasFoundRightPath = true; });
}

void MonsterGameBotController::SetRotateTrap(const Ref<RotateTrap>& red, const Ref<RotateTrap>& blue) {
    _redTrap = red;
    _blueTrap = blue;
}

bool MonsterGameBotController::IsFirstPlayer() const {
    const auto room = GlobalGameManager::GetRoomController<MonsterRoomController>();
    return room && room->GetPosition(playerController->uniquePlayerId) == 1;
}

bool MonsterGameBotController::IsBlueTrapDanger() const {
    return _blueTrap && _blueTrap->isDanger;
}

bool MonsterGameBotController::IsRedTrapDanger() const {
    return _redTrap && _redTrap->isDanger;
}

// A second hit while it is frozen changes nothing: the racer ignores it, and the state stays.
void MonsterGameBotController::HitByTrap() {
    if (!IsServer() || _isEndGame) return;
    MonsterPlayerController& runner = *_monsterPlayerController;
    if (runner.isStunning || runner.HasFinished()) return;
    ChangeState(SPOTTED);
    if (runner.HitByTrap(MonsterGameTrapEnum::Null)) runner.RpcTrapHit(MonsterGameTrapEnum::Null);
}

void MonsterGameBotController::SpottedByMonster() {
    const MonsterPlayerController& runner = *_monsterPlayerController;
    // A runner that stands still, is safe or is already stunned cannot be spotted, which is why
    // stopping in time protects a bot.
    if (!IsServer() || !runner.isMoving || runner.isSafe || runner.isStunning) return;
    ChangeState(SPOTTED);
    _monsterPlayerController->BotSpottedByMonster();
}

void MonsterGameBotController::OnHitFishTrigger(const Fish& fish) const {
    if (IsServer()) Behaviour().OnHitFishTrigger(fish);
}

void MonsterGameBotController::OnHitFinalBridgeTrigger(const std::vector<Ref<Object>>& path) const {
    if (IsServer()) Behaviour().OnHitFinalBridgeTrigger(path);
}

void MonsterGameBotController::OnHitSafeAreaInFinalBridgeTrigger() const {
    if (IsServer()) Behaviour().OnHitSafeAreaInFinalBridgeTrigger();
}

void MonsterGameBotController::OnUpdate() {
    if (!IsServer() || _isEndGame || !_monsterPlayerController) return;
    RiseLevel();
    TestWalls();
    _timeInState += Time::Delta();
    const bool isOver = _timeInState >= _totalTimeInState;
    switch (_currBotState) {
        case MOVING:
            return Move();
        case SPOTTED:
            if (isOver) ChangeState(MOVING);
            return;
        case DODGE_UMBRELLA:
            if (isOver) return ChangeState(MOVING);
            return _monsterPlayerController->MoveByDirection(currMoveDirection);
        case STAY:
        case STOP_FISH:
            if (!isOver) return;
            ChangeState(MOVING);
            // Must follow ChangeState, whose entry into MOVING draws a direction that would
            // otherwise replace this one.
            currMoveDirection = Flat(Self().Forward());
            return;
        default:
            return;
    }
}

// With the default 35 s, an EASY bot becomes NORMAL after about 35 s and HARD after about 70,
// where it stays.
void MonsterGameBotController::RiseLevel() {
    _timeCounter += Time::Delta();
    if (_timeCounter <= _time_up_level) return;
    _timeCounter = 0;
    if (level == BotLevel::HARD) return;
    level = level == BotLevel::EASY ? BotLevel::NORMAL : BotLevel::HARD;
    Log::Info("Bot up level {}", EnumName(level));
}

// _isTouchingAnyBound is this frame's raw result, while _isTouchingBound marks a contact already
// answered by SteerByWalls and is cleared here once the wall is gone. The first wall found decides
// the side, and a tag other than "Left" counts as right.
void MonsterGameBotController::TestWalls() {
    const auto walls = Physics::OverlapSphere(Position() + kUp * kSensorHeight, _aiDetectWallRadius, _wallLayerMask);
    _isTouchingAnyBound = !walls.empty();
    if (!_isTouchingAnyBound) {
        _isTouchingBound = false;
        return;
    }
    _isTouchingLeftBound = walls.front()->Self().tag == "Left";
}

void MonsterGameBotController::Move() {
    // The frame that ends a leg only draws a new direction and does not move the runner. The next
    // leg has the same length, which is drawn only on entering MOVING.
    if (_timeInState >= _totalTimeInState) {
        currMoveDirection = ChooseDirection();
        _timeInState = 0;
        return;
    }
    if (!_isTouchingBound || _timeInState >= _minTimeToCancelState) SteerByWalls();
    if (_monsterPlayerController->isSafe) SteerByRocks();
    SteerByRivals();
    _monsterPlayerController->MoveByDirection(currMoveDirection);
    // Comes after the step because it may stop the bot; moving the runner afterwards would undo
    // that halt. A direction set here takes effect in the next frame.
    SenseObstacles();
}

void MonsterGameBotController::SteerByWalls() {
    if (!_isTouchingAnyBound) {
        _isTouchingBound = false;
        return;
    }
    if (_isTouchingBound) return;
    _isTouchingBound = true;
    if (!_isInFinalBridge) {
        currMoveDirection = kForward;
        return;
    }
    // Switches off the straight-ahead shortcut in DrawDirection, so the draw below heads away from
    // the touched wall. The zero also holds for later draws.
    percentMovingForward = 0;
    currMoveDirection = ChooseDirectionInFinalBridge();
}

void MonsterGameBotController::SteerByRocks() {
    const bool isNear =
        !Physics::OverlapSphere(Position() + kUp * kSensorHeight, _aiDetectWallRadius, _rockLayerMask).empty();
    if (!isNear) {
        if (_isTouchingRock) currMoveDirection = kForward;
        _isTouchingRock = false;
        return;
    }
    // Only the first frame of a contact turns the bot diagonally; the branch above sends it
    // forward again when the rock is gone.
    if (std::exchange(_isTouchingRock, true)) return;
    currMoveDirection = Normalize(Vec3(-1, 0, 1));
}

void MonsterGameBotController::SteerByRivals() {
    Ref<MonsterPlayerController> rival;
    for (const auto& collider :
         Physics::OverlapSphere(Position() + kUp * kSensorHeight, _aiDetectWallRadius, _playerLayerMask)) {
        const auto other = collider->Self().GetComponent<MonsterPlayerController>();
        if (other && other != _monsterPlayerController) {
            rival = other;
            break;
        }
    }
    if (!rival) {
        _isTouchingPlayer = false;
        if (hasFoundRightPath) SteerAlongThePath();
        return;
    }
    // The exchange comes first so that a contact is recorded even when no sidestep follows. Only a
    // new contact with a standing rival, outside the two-second lock, bends the course: heading
    // (0, 0, 1) at x = 2 becomes about (-0.71, 0, 0.71).
    if (std::exchange(_isTouchingPlayer, true) || rival->isMoving || isDelayCheckTouhcingPlayer) return;
    currMoveDirection = Normalize(currMoveDirection + (Position().x > 0 ? -kRight : kRight));
    isDelayCheckTouhcingPlayer = true;
    Invoke(kSidestepLock, [this] { isDelayCheckTouhcingPlayer = false; });
}

// Takes the first point more than the tolerance ahead, which relies on the order by rising z. At z
// = 10 with tolerance 0.4, a point at 10.3 is skipped for one at 12. Past the last point the
// direction stays.
void MonsterGameBotController::SteerAlongThePath() {
    const Vec3 at = Position();
    for (const auto& point : _rightPath) {
        if (!point || point->Position().z - at.z <= _distanceTolerance) continue;
        const Vec3 way = Flat(point->Position() - at);
        if (way != Vec3(0)) currMoveDirection = Normalize(way);
        return;
    }
}

// Only the first umbrella or fireball found is answered in a frame, as the answer may already have
// changed the state.
void MonsterGameBotController::SenseObstacles() {
    for (const auto& collider :
         Physics::OverlapSphere(Position() + kUp * kSensorHeight, _aiDetectMonsterSensorRadius, _monsterLayerMask)) {
        if (const auto umbrella = collider->Self().GetComponent<MonsterUmbrella>())
            return Behaviour().ProcessWhenMeetUmbrella(*umbrella);
        if (const auto fireball = collider->Self().GetComponent<MonsterFireBall>())
            return Behaviour().ProcessWhenMeetFireBall(*fireball);
    }
}

Vec3 MonsterGameBotController::ChooseDirection() {
    return DrawDirection(0);
}

// With z at least 0.8 and x at most 1 either way, the course strays no more than about 51 degrees
// from straight ahead.
Vec3 MonsterGameBotController::ChooseDirectionInFinalBridge() {
    return DrawDirection(0.8f);
}

// At a wall it goes straight ahead with the chance percentMovingForward, or else draws x away from
// that side: 0 to 1 at the left wall. As z is never negative, it does not turn back.
Vec3 MonsterGameBotController::DrawDirection(float leastZ) {
    float leastX = -1, mostX = 1;
    if (_isTouchingBound) {
        if (Random::Value() < percentMovingForward) return kForward;
        if (_isTouchingLeftBound) {
            leastX = 0;
        } else {
            mostX = 0;
        }
    }
    const Vec3 way{Random::Range(leastX, mostX), 0, Random::Range(leastZ, 1.f)};
    // A zero vector has no direction to normalise, so forward stands in for it.
    return way == Vec3(0) ? kForward : Normalize(way);
}

void FishTrigger::OnTriggerEnter(Collider& other) {
    if (const auto bot = BotIn(other); bot && _fish) bot->OnHitFishTrigger(*_fish);
}

void FinalBridgeTrigger::OnTriggerEnter(Collider& other) {
    const auto bot = BotIn(other);
    if (!bot) return;
    // Hands over the traps before the bot gets to the safe area, where its behaviour may ask for
    // the blue one; an unset trap reads as no danger.
    bot->SetRotateTrap(_redTrap, _blueTrap);
    bot->OnHitFinalBridgeTrigger(_rightPath);
}

void SafeAreaInFinalBridgeTrigger::OnTriggerEnter(Collider& other) {
    if (const auto bot = BotIn(other)) bot->OnHitSafeAreaInFinalBridgeTrigger();
}

}  // namespace game::modes::obstacle_race
