/*
 * Drives the bots of kick the bomb on the server as a small state machine. KickBombBotController
 * keeps the state, its clock, the heading and the target, and asks its temper, a BaseKickBombAI,
 * what to do when a state times out, a bomb turns dangerous or a kick is possible. The temper
 * answers by calling back into ChangeState or ChangeToRunningToPunch. SetInfo has to come before
 * the start of the game, because it finds the temper and copies its times, which ChangeState
 * reads.
 */
#include "game/modes/bomb/kick_the_bomb/bots.h"

#include "game/modes/bomb/kick_the_bomb/bomb_controller.h"
#include "game/modes/bomb/kick_the_bomb/kick_bomb_player_controller.h"
#include "platform/physics/queries.h"

namespace game::modes::kick_the_bomb {
namespace {

using enum KickBombBotState;

Vec3 Turned(Vec3 way, float degrees) {
    return AngleAxis(degrees, kUp) * way;
}

}  // namespace

KickBombBotController& BaseKickBombAI::Bot() const {
    return *botController.As<KickBombBotController>();
}

void BaseKickBombAI::OnUpdate() {
    // The ramp counts from the start of the game, not from the moment the bot was spawned.
    if (!GlobalGameManager::Instance().hasStartGame) return;
    timeCounter += Time::Delta();
    // Bots grow bolder over time: halfway to TIME_TO_REACH_MAX_PERCENT_PUNCH both chances stand at
    // half their full value, and after it they stay there.
    const float ramp = Clamp01(timeCounter / tuning.TIME_TO_REACH_MAX_PERCENT_PUNCH);
    currPercentChangeToPunch = Lerp(0.f, tuning._percentChangeToPunchAfterIdle, ramp);
    currPercentChangeToPunchWhileRunning = Lerp(0.f, tuning._percentChangeToPunchWhileRunning, ramp);
}

void BaseKickBombAI::ProcessWhenIdleTimeOut() {
    Bot().ChangeState(MOVING);
}

void BaseKickBombAI::ProcessWhenMovingTimeOut() {
    Bot().ChangeState(IDLE);
}

void BaseKickBombAI::ProcessWhenNearDangerBomb(BombController& bomb) {
    // Entering MOVING draws a random heading, so the way out has to be set after it or it would be
    // lost.
    Bot().ChangeState(MOVING);
    Bot().ChangeDirectionWhenNearDangerBomb(bomb);
}

bool BaseKickBombAI::DetectDanger(const BombController& bomb) const {
    // The draw is made anew at each check, so even a low chance adds up. At 0.1 a check, a bot has
    // noticed the bomb within ten checks in about 65 percent of cases (1 - 0.9^10).
    return bomb.IsDanger() && Random::Value() < tuning._percentDetectDanger;
}

void BaseKickBombAI::SetTimeParameterToBotController() const {
    KickBombBotController& bot = Bot();
    bot.TIME_IN_IDLE_STATE = tuning.TIME_IN_IDLE_STATE;
    bot.TIME_IN_MOVING_STATE = tuning.TIME_IN_MOVING_STATE;
    bot.MIN_TIME_IN_MOVING_STATE = tuning.MIN_TIME_IN_MOVING_STATE;
}

void NormalKickBombAI::ProcessWhenIdleTimeOut() {
    if (Random::Value() < currPercentChangeToPunch) return Bot().ChangeToRunningToPunch();
    Bot().ChangeState(MOVING);
}

void NormalKickBombAI::ProcessWhenMovingTimeOut() {
    if (Random::Value() < currPercentChangeToPunch) return Bot().ChangeToRunningToPunch();
    Bot().ChangeState(IDLE);
}

bool NormalKickBombAI::CheckToKickBombWhileMoving() {
    // A lost draw skips the search for a bomb in this frame.
    if (Random::Value() >= currPercentChangeToPunchWhileRunning) return false;
    if (!Bot().KickBombPlayerController()->BotCheckAndKickBomb()) return false;
    Bot().ChangeState(PUNCHING);
    return true;
}

bool NormalKickBombAI::ProcessWhenSafeWhileMoving() {
    if (!_canStayWhenSafe) return false;
    _canStayWhenSafe = false;
    // The cooldown starts before the draw, so a lost draw uses it up too. Otherwise the bot would
    // draw again every frame and soon stop almost for certain.
    Invoke(tuning._stayWhenSafeCoolDown, [this] { _canStayWhenSafe = true; });
    if (Random::Value() >= tuning._percentStayWhenSafe) return false;
    Bot().ChangeState(IDLE);
    return true;
}

void HardKickBombAI::ProcessWhenMovingTimeOut() {
    if (Random::Value() < currPercentChangeToPunchWhileRunning) return Bot().ChangeToRunningToPunch();
    Bot().ChangeState(IDLE);
}

bool HardKickBombAI::CheckToKickBombWhileMoving() {
    // There is no draw here, so this temper tries to kick in every frame in which it is asked.
    if (!Bot().KickBombPlayerController()->BotCheckAndKickBomb()) return false;
    Bot().ChangeState(PUNCHING);
    return true;
}

bool HardKickBombAI::DetectDanger(const BombController& bomb) const {
    // No draw here either: a dangerous bomb is noticed at the first check.
    return bomb.IsDanger();
}

void KickBombBotController::OnCreate() {
    BaseBotController::OnCreate();
    _kickBombPlayerController = GetComponent<KickBombGamePlayerController>();
}

void KickBombBotController::SetInfo(const BotData& data) {
    BaseBotController::SetInfo(data);
    _kickBombGameAI = botAI.As<BaseKickBombAI>();
    // A bot with the wrong temper fails here, at its setup, and not at its first decision.
    if (!_kickBombGameAI) throw std::logic_error("a kick-the-bomb bot needs a kick-the-bomb temper");
    _kickBombGameAI->SetTimeParameterToBotController();
}

void KickBombBotController::OnBotStartGame() {
    _isGameStart = true;
    ChangeState(IDLE);
}

void KickBombBotController::OnBotCompletedGame() {
    // This puts the character into its idle pose; after the flag below, OnUpdate makes no more
    // decisions.
    ChangeState(IDLE);
    _isEndGame = true;
}

// OnUpdate does nothing in STUN and has no time limit for it, so the bot stays there until the
// state is changed from outside the update.
void KickBombBotController::Stun() {
    if (_currState == STUN) return;
    _currState = STUN;
    _timeInState = 0;
}

void KickBombBotController::OnUpdate() {
    if (!IsServer() || !_isGameStart || _isEndGame || !_kickBombGameAI) return;
    _timeInState += Time::Delta();
    switch (_currState) {
        case IDLE:
            // The time-out is looked at first, then danger, then a kick. Each returns, so a frame
            // brings at most one decision.
            if (CurrStateTimeOut()) return _kickBombGameAI->ProcessWhenIdleTimeOut();
            if (const auto danger = GetDangerBomb()) return _kickBombGameAI->ProcessWhenNearDangerBomb(*danger);
            return KickIfInReach();
        case MOVING:
            return Moving();
        case PUNCHING:
            if (CurrStateTimeOut()) {
                // The kicked bomb is forgotten, so the next run to a punch looks for a new target.
                _currTargetBomb = nullptr;
                ChangeState(MOVING);
            }
            return;
        case RUNNING_TO_PUNCH:
            return RunningToPunch();
        case STUN:
            return;
    }
}

void KickBombBotController::Moving() {
    if (CurrStateTimeOut()) return _kickBombGameAI->ProcessWhenMovingTimeOut();
    if (_kickBombGameAI->CheckToKickBombWhileMoving()) return;
    const auto danger = GetDangerBomb();
    if (danger && !_isChangeDirectionCooldown) {
        // This also blocks the turn at a bound further down. When a bomb and a bound are both
        // near, the flight from the bomb wins until the cooldown ends.
        PauseDirectionChanges();
        ChangeDirectionWhenNearDangerBomb(*danger);
    }
    // The temper is asked only after the minimum time and with no danger near, so its cooldown is
    // not spent earlier.
    if (!danger && _timeInState > MIN_TIME_IN_MOVING_STATE && _kickBombGameAI->ProcessWhenSafeWhileMoving()) return;
    if (const auto bound = CheckTouchingBound(); bound && !_isChangeDirectionCooldown) {
        PauseDirectionChanges();
        ChangeDirectionWhenTouchBound(*bound);
    }
    _kickBombPlayerController->Move(_currMoveDirection);
}

void KickBombBotController::RunningToPunch() {
    // The target may be gone by now, so another is sought; with none in reach the bot goes back to
    // moving about.
    if (!_currTargetBomb) _currTargetBomb = GetTargetBombToPunch();
    if (!_currTargetBomb) return ChangeState(MOVING);
    // A target whose fuse has run low is no longer worth the run, and the bot turns away from it.
    if (_currTargetBomb->IsDanger()) {
        const Ref<BombController> target = _currTargetBomb;
        ChangeState(MOVING);
        return ChangeDirectionWhenNearDangerBomb(*target);
    }
    _kickBombPlayerController->Move(Normalize(Flat(_currTargetBomb->Position() - Position())));
    KickIfInReach();
}

void KickBombBotController::KickIfInReach() {
    // The state is tested first, so no second kick is tried during a punch.
    if (_currState == PUNCHING || !_kickBombPlayerController->BotCheckAndKickBomb()) return;
    _currState = PUNCHING;
    _timeInState = 0;
    _totalTimeInState = TIME_IN_PUNCHING_STATE;
}

void KickBombBotController::PauseDirectionChanges() {
    _isChangeDirectionCooldown = true;
    Invoke(_timeChangeDirectionCooldown, [this] { _isChangeDirectionCooldown = false; });
}

void KickBombBotController::ChangeState(KickBombBotState newState) {
    // Asking for the current state does nothing: the clock runs on and no new heading is drawn.
    if (newState == _currState) return;
    _currState = newState;
    _timeInState = 0;
    switch (newState) {
        case PUNCHING:
            _totalTimeInState = TIME_IN_PUNCHING_STATE;
            break;
        case MOVING:
            _currMoveDirection = {Random::Range(-1.f, 1.f), 0, Random::Range(-1.f, 1.f)};
            _totalTimeInState = TIME_IN_MOVING_STATE;
            _kickBombPlayerController->ChangeToRun();
            break;
        case IDLE:
            _totalTimeInState = TIME_IN_IDLE_STATE;
            _kickBombPlayerController->ChangeToIdle();
            break;
        // These states set no time limit. _totalTimeInState keeps its old value, which OnUpdate
        // does not look at while they last.
        case RUNNING_TO_PUNCH:
        case STUN:
            break;
    }
}

void KickBombBotController::ChangeToRunningToPunch() {
    if (!_currTargetBomb) _currTargetBomb = GetTargetBombToPunch();
    // With no target in reach the state and its clock stay as they were, and the temper is asked
    // again in the next frame.
    if (!_currTargetBomb) return;
    _kickBombPlayerController->ChangeToRun();
    if (_currState == RUNNING_TO_PUNCH) return;
    _currState = RUNNING_TO_PUNCH;
    _timeInState = 0;
}

Ref<BombController> KickBombBotController::GetDangerBomb() const {
    for (const Ref<Collider>& collider : Physics::OverlapSphere(Position(), _safeAreaRadius, _monsterBombLayerMask)) {
        const auto bomb = collider->GetComponentInParent<BombController>();
        if (!bomb) continue;
        const float distance = glm::length(Flat(bomb->Position() - Position()));
        // The distance is tested first, so a draw is made only for a bomb whose blast, with a
        // margin of 0.5, would reach the bot. The first bomb that passes is returned, which need
        // not be the nearest.
        if (distance < CalculateBombAttackRadius(*bomb) + 0.5f && _kickBombGameAI->DetectDanger(*bomb)) return bomb;
    }
    return nullptr;
}

Ref<BombController> KickBombBotController::GetTargetBombToPunch() const {
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(Position(), _castTargetBombRadius, _monsterBombLayerMask)) {
        const auto bomb = collider->GetComponentInParent<BombController>();
        // Bombs already close to their blast are passed over, as RunningToPunch would turn away
        // from them at once.
        if (bomb && !bomb->IsDanger()) return bomb;
    }
    return nullptr;
}

Ref<Object> KickBombBotController::CheckTouchingBound() const {
    const auto touching = Physics::OverlapSphere(Position(), _aiDetectWallRadius, _wallLayerMask);
    return touching.empty() ? nullptr : Ref<Object>(touching.front()->Self());
}

float KickBombBotController::CalculateBombAttackRadius(const BombController& bomb) const {
    // The radius grows in step with the scale: a bomb of twice _baseBombScale has twice the base
    // radius.
    return bomb.Self().LocalScale().x / _baseBombScale * _baseBombAttackRadius;
}

// Takes the direction from the bomb to the bot on the ground and turns it by degrees. At 0 the bot
// runs straight away, for instance along (0, 0, 1) from a bomb at the origin when it stands at (0,
// 0, 2).
Vec3 KickBombBotController::FleeDirection(Vec3 from, Vec3 bot, int degrees) {
    return Turned(Normalize(Flat(bot - from)), static_cast<float>(degrees));
}

void KickBombBotController::ChangeDirectionWhenNearDangerBomb(const BombController& bomb) {
    // A turn of at most 90 degrees to either side leads away or sideways, never back towards the
    // bomb.
    _currMoveDirection = FleeDirection(bomb.Position(), Position(), Random::Range(-90, 90));
}

// The sign of degrees is dropped, and the tag picks the side. At 90 the bot heads straight off the
// bound, while 0 and 180 run along it.
Vec3 KickBombBotController::BoundDirection(std::string_view tag, float degrees) {
    // Each bound turns the bot back into the field, anywhere within the half turn that faces away from it.
    if (tag == "Left") return Turned(kForward, std::abs(degrees));
    if (tag == "Right") return Turned(kForward, -std::abs(degrees));
    if (tag == "Up") return Turned(kRight, std::abs(degrees));
    if (tag == "Down") return Turned(kRight, -std::abs(degrees));
    // A bound with another tag gives no direction, so the heading becomes zero.
    return Vec3(0);
}

void KickBombBotController::ChangeDirectionWhenTouchBound(const Object& bound) {
    _currMoveDirection = BoundDirection(bound.tag, Random::Range(0.f, 180.f));
}

}  // namespace game::modes::kick_the_bomb
