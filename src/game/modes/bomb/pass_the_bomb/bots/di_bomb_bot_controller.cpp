/*
 * Drives a bot as a state machine on the server, one step per OnUpdate. Each step refreshes the
 * agent's speed, lets a stun run out, handles belts, and then acts for the current state by giving
 * the NavMeshAgent a destination or asking the character to punch. State changes go through
 * ChangeState, which also starts or stops the running and the agent. Fleeing combines the holder's
 * position with the arena edges that the sensor reports as touched.
 */
#include "game/modes/bomb/pass_the_bomb/bots/di_bomb_bot_controller.h"

#include "game/foundation/math_helper.h"
#include "game/modes/bomb/pass_the_bomb/di_bomb_game_controller.h"
#include "game/modes/shared/controls.h"
#include "platform/physics/queries.h"

namespace game::modes::pass_the_bomb {
namespace {

using enum DiBombBotState;
using Player = DiBombPlayerController;

constexpr float kDangerDistance = 2;
constexpr float kPunchChance = 0.1f;   // for each candidate near, each time it looks around
constexpr float kGiveUpChance = 0.3f;  // for each punch that the cool-down refuses

}  // namespace

void DiBombBotController::OnStartServer() {
    BaseBotController::OnStartServer();
    _diBombGameController = gameController.As<DiBombGameController>();
    _myPlayerController = GetComponent<Player>();
    _navMeshAgent = GetComponent<NavMeshAgent>();
    // The agent's authored speed is kept as the base. Later speeds are worked out from it and not
    // from the current speed, so the weights never pile up.
    _standardSpeed = originBotSpeed = _navMeshAgent->speed;
    originSliderSpeed = sliderSpeed;
    // Each vector is the opposite of PushOf for the belt direction of the same name: Left pushes
    // along -z, leftBound holds +z.
    leftBound = {{0, 0, 1}};
    rightBound = {{0, 0, -1}};
    topBound = {{1, 0, 0}};
    downBound = {{-1, 0, 0}};
}

void DiBombBotController::SetInfo(const BotData& data) {
    BaseBotController::SetInfo(data);
}

void DiBombBotController::OnBotStartGame() {
    if (_isGameStart) return;
    _isGameStart = true;
    // A bot stunned before the start stays stunned; OnUpdate counts the stun down once the game
    // runs.
    if (botState != STUN) ChangeState(IDLE);
}

void DiBombBotController::OnBotCompletedGame() {
    ChangeState(IDLE);
    _isEndGame = true;
}

void DiBombBotController::ChangeState(DiBombBotState newState) {
    // Asking for the current state changes nothing, which lets OnUpdate ask for HOLDING_BOMB every
    // frame without rewinding timers. While _stunLock is set every request is dropped, so the lock
    // must be cleared before leaving STUN.
    if (_stunLock || newState == botState) return;
    botState = newState;
    _timeInState = 0;
    switch (newState) {
        case IDLE:
            _totalTimeInState = TIME_IN_IDLE_STATE;
            _myPlayerController->StopRunning();
            if (_navMeshAgent->IsEnabled()) _navMeshAgent->Stop();
            return;
        case MOVING:
            _timeChangePosCooldown = 0;
            _currThinkingToPunchCooldown = 0;
            _totalTimeInState = TIME_IN_MOVING_STATE;
            _myPlayerController->StartRunning();
            if (_navMeshAgent->IsEnabled()) _navMeshAgent->Resume();
            return;
        // No time limit is set here, since OnUpdate lets only IDLE and MOVING run out.
        case RUNNING_TO_PUNCH:
            _myPlayerController->StartRunning();
            if (_navMeshAgent->IsEnabled()) _navMeshAgent->Resume();
            return;
        case HOLDING_BOMB:
            _myPlayerController->StartRunning();
            // Gives the first target a full TIME_CHASING_CHANGE_TARGET before another is drawn.
            _timeChangePosCooldown = 0;
            if (_navMeshAgent->IsEnabled()) _navMeshAgent->Resume();
            return;
        case STUN:
            _stunLock = true;
            return;
    }
    throw std::out_of_range("newState");
}

// A stunned bot stands idle at once on every device that saw the blow, and the server tells those that did not.
void DiBombBotController::Stun() {
    if (!IsServer()) {
        if (const auto character = GetComponent<Player>()) character->StopRunning.HereOnly();
        return;
    }
    ChangeState(STUN);
    // ChangeState does nothing for a bot already stunned, so the clock is reset here and a second
    // blow starts the stun afresh.
    _currTimeInStunState = 0;
    if (_navMeshAgent->IsEnabled()) _navMeshAgent->Stop();
    _myPlayerController->StopRunning();
    // Without this the wait from an earlier blow would set the agent going in the middle of the
    // new stun.
    resumingAgent.Stop();
    resumingAgent = StartRoutine(ResumeAgent());
}

// Waits beside the stun clock in OnUpdate, which stands still before the game starts, so the agent
// is released even then. If the state is still STUN when the wait ends, only the agent resumes,
// and the later ChangeState starts the running.
Routine DiBombBotController::ResumeAgent() {
    co_await Seconds(_myPlayerController->stunTime);
    if (_myPlayerController->isPlayerFinish || !_navMeshAgent->IsEnabled()) co_return;
    _navMeshAgent->Resume();
    if (botState == MOVING || botState == RUNNING_TO_PUNCH || botState == HOLDING_BOMB)
        _myPlayerController->StartRunning();
}

void DiBombBotController::AfterPunchEvent() {
    if (!IsServer() || _isEndGame) return;
    ChangeState(_myPlayerController->isHoldingBomb ? HOLDING_BOMB : IDLE);
}

// Dropping the target makes the HOLDING_BOMB step choose a new one, rather than keep whoever the
// bot was chasing to punch.
void DiBombBotController::BotSwitchToBombState() {
    if (_navMeshAgent) _navMeshAgent->speed = holdingBombSpeedWeight * _standardSpeed;
    _targetToChase = nullptr;
}

void DiBombBotController::BotSwitchOffBombState() {
    if (_navMeshAgent) _navMeshAgent->speed = _standardSpeed;
    _targetToChase = nullptr;
}

void DiBombBotController::BotDie() {
    if (IsServer() && _navMeshAgent->IsEnabled()) _navMeshAgent->Stop();
}

// Recomputed on every update, so it overrides speeds set elsewhere. Off the belts a base of 5
// becomes 5 * 1.15 = 5.75 with the bomb; on a belt the four slider speeds replace the base
// altogether.
void DiBombBotController::SetAgentSpeed() {
    const bool holds = _myPlayerController->isHoldingBomb;
    if (isOnSlider) {
        _navMeshAgent->speed = holds ? (isXuoiSlide ? holdingBomb_XuoiSliderSpeed : holdingBomb_NguocSliderSpeed)
                                     : (isXuoiSlide ? notHoldingBomb_XuoiSliderSpeed : notHoldingBomb_NguocSliderSpeed);
    } else {
        _navMeshAgent->speed = originBotSpeed * (holds ? holdingBombSpeedWeight : 1);
    }
}

// A target that has died or left is dropped: the holder finds another, a chaser gives up.
bool DiBombBotController::IsTargetInPlay() const {
    if (!_targetToChase) return false;
    const auto target = _targetToChase->GetComponent<Player>();
    return target && !target->isPlayerFinish;
}

void DiBombBotController::OnUpdate() {
    if (!IsServer() || !_myPlayerController || _myPlayerController->isPlayerFinish) return;
    // Must come before SetAgentSpeed, which reads it to choose between the two speeds on a belt.
    isXuoiSlide = CheckMoveDirectionOnSlide();
    SetAgentSpeed();
    if (DebugKeyDown(Key::Digit1)) ChangeState(MOVING);
    if (DebugKeyDown(Key::Digit2)) ChangeState(HOLDING_BOMB);
    if (!_isGameStart || _isEndGame) return;

    if (botState == STUN) {
        _currTimeInStunState += Time::Delta();
        if (_currTimeInStunState <= _myPlayerController->stunTime) return;
        _currTimeInStunState = 0;
        // The lock goes first, or the ChangeState below would be refused.
        _stunLock = false;
        ChangeState(_myPlayerController->isHoldingBomb ? HOLDING_BOMB : IDLE);
    }

    BotSlide();
    if (PanicOnSlider()) return;

    _timeInState += Time::Delta();
    // Picks up a bomb received by any route. With the default times a bot without one alternates
    // between two seconds of IDLE and five of MOVING.
    if (_myPlayerController->isHoldingBomb) ChangeState(HOLDING_BOMB);
    if (_timeInState > _totalTimeInState) {
        if (botState == IDLE) {
            ChangeState(MOVING);
        } else if (botState == MOVING) {
            ChangeState(IDLE);
        }
    }

    switch (botState) {
        case IDLE:
            // An idle bot does not sit out its time when the holder comes within SAFE_DISTANCE.
            if (!PerceiveSafe()) ChangeState(MOVING);
            return;
        case MOVING:
            _timeChangePosCooldown += Time::Delta();
            // The flight is planned again after the cool-down or on nearing the goal, whichever
            // comes first, because the holder moves meanwhile.
            if (_timeChangePosCooldown > TIME_MOVING_SET_DESTINATION_COOLDOWN ||
                _navMeshAgent->RemainingDistance() <= distanceTolerance) {
                _navMeshAgent->SetDestination(ChooseTargetDestination());
                _timeChangePosCooldown = 0;
            }
            _currThinkingToPunchCooldown += Time::Delta();
            if (_currThinkingToPunchCooldown > TIME_THINKING_TO_PUNCH_COOLDOWN) {
                ThinkAboutPunchingThings();
                _currThinkingToPunchCooldown = 0;
            }
            return;
        case RUNNING_TO_PUNCH: {
            if (!IsTargetInPlay()) return ChangeState(IDLE);
            _navMeshAgent->SetDestination(_targetToChase->Position());
            const float distance = glm::distance(Position(), _targetToChase->Position());
            if (distance >= punchThreshold) return;
            Log::Error("DISTANCE = {}", distance);
            // The chance is drawn only when the punch is refused. A bot that does not give up
            // stays in this state and tries again next frame.
            if (!_myPlayerController->BotCheckAndPunchTarget(*_targetToChase) && Random::Value() < kGiveUpChance)
                ChangeState(MOVING);
            return;
        }
        case HOLDING_BOMB:
            _myPlayerController->StartRunning();
            // A target out of play is replaced at once; one still in play is drawn again only when
            // the timer below runs out.
            if (!IsTargetInPlay()) _targetToChase = AcquireTarget();
            if (_timeChangePosCooldown > TIME_CHASING_CHANGE_TARGET) {
                _timeChangePosCooldown = 0;
                _targetToChase = AcquireTarget();
            }
            _timeChangePosCooldown += Time::Delta();
            if (!_targetToChase) return;
            _navMeshAgent->SetDestination(_targetToChase->Position());
            if (glm::distance(Position(), _targetToChase->Position()) < punchThreshold)
                _myPlayerController->BotCheckAndPunchTarget(*_targetToChase);
            return;
        case STUN:
            return;
    }
}

// Looks for somebody to punch among the first ten suitable colliders. The bot's own collider can
// be one of them, hence the minimum of two. Each valid candidate gets its own draw, so three of
// them give 1 - 0.9^3, about 27 percent, for a chase to begin.
void DiBombBotController::ThinkAboutPunchingThings() {
    std::vector<Ref<Collider>> kept;
    for (const auto& collider : Physics::OverlapSphere(Position(), runningToPunchRadius, runningToPunchLayerMask)) {
        if (kept.size() == 10) break;
        if (collider->HasTag(GameTags::BOT_TAG) || collider->HasTag(GameTags::PLAYER_TAG) ||
            collider->HasTag("InteractiveObject"))
            kept.push_back(collider);
    }
    if (kept.size() < 2) return ChangeState(MOVING);
    for (const auto& collider : kept) {
        const auto candidate = collider->GetComponent<Player>();
        if (!candidate || candidate == _myPlayerController || candidate->isPlayerFinish || candidate->IsStunned())
            continue;
        if (Random::Value() < kPunchChance) {
            ChangeState(RUNNING_TO_PUNCH);
            _targetToChase = candidate->Self();
            return;
        }
    }
    ChangeState(MOVING);
}

// Chooses whom the holder hunts: the nearest candidate or a random human. With fewer than five
// candidates the nearest is taken when r is above 0.5, otherwise above 0.6, so r = 0.55 means the
// nearest among three but a human among six. Without humans it is always the nearest, and with no
// candidates the result is null, which leaves the holder without a new destination.
Ref<Object> DiBombBotController::AcquireTarget() const {
    std::vector<Ref<Player>> candidates, humans;
    for (const auto& player : _diBombGameController->roomController->Participants<Player>()) {
        if (player->isPlayerFinish || player == _myPlayerController) continue;
        candidates.push_back(player);
        if (!player->IsBot()) humans.push_back(player);
    }
    if (candidates.empty()) return nullptr;
    const float r = Random::Value();
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& candidate : candidates)
        nearest = std::min(nearest, glm::distance(Position(), candidate->Position()));
    const bool goesForNearest =
        humans.empty() || (r > 0.5f && candidates.size() < 5) || (r > 0.6f && candidates.size() >= 5);
    if (!goesForNearest) return humans[Random::Range(0, static_cast<int>(humans.size()))]->Self();
    for (const auto& candidate : candidates) {
        // The small margin avoids comparing floats for equality; among near ties the first
        // participant wins.
        if (glm::distance(Position(), candidate->Position()) <= nearest + 0.01f) return candidate->Self();
    }
    return candidates.front()->Self();
}

// Unlike the game controller's Holder(), this passes over a holder who is already finished.
Ref<DiBombPlayerController> DiBombBotController::HolderInPlay() const {
    for (const auto& player : _diBombGameController->roomController->Participants<Player>()) {
        if (!player->isPlayerFinish && player->isHoldingBomb) return player;
    }
    return nullptr;
}

bool DiBombBotController::PerceiveSafe() const {
    const auto holder = HolderInPlay();
    return !holder || glm::distance(holder->Position(), Position()) > SAFE_DISTANCE;
}

// Not the opposite of PerceiveSafe: at a distance of 2.5 a bot is neither safe nor in real danger
// with the default SAFE_DISTANCE. With no holder in play both return true, and here that ends a
// bot's run off a belt.
bool DiBombBotController::ReallyDanger() const {
    const auto holder = HolderInPlay();
    return !holder || glm::distance(holder->Position(), Position()) < kDangerDistance;
}

// Picks a flight point and drops a ray on it from three units above to find the floor. A ray that
// hits nothing gives the origin. Without a holder the bot's own position is returned, so it stays
// where it is. The call also turns the bot, through GetTargetPointInDirection.
Vec3 DiBombBotController::ChooseTargetDestination() {
    const auto holder = _diBombGameController->Holder();
    if (!holder) return Position();
    const Vec3 p = UpdateTargetPoint(holder->Self());
    const auto hit = Physics::Raycast(p + kUp * 3.f, -kUp);
    if (!hit) return Vec3(0);
    if (!hit->collider->HasTag("OutBoundCheck")) return hit->point;
    Log::Error("Out of bound roi , chon lai");
    // A point out of bounds is mirrored through the arena's centre: x = 6, z = -4 becomes x = -6,
    // z = 4.
    const auto opposite = Physics::Raycast({-p.x, p.y + 3, -p.z}, -kUp);
    return opposite ? opposite->point : Vec3(0);
}

// In the open the bot runs straight away from the holder, swayed by up to ten degrees. Touching
// one edge or several, it leaves the direction to that edge or corner, which takes the vector
// towards the holder, hence the minus sign.
Vec3 DiBombBotController::UpdateTargetPoint(const Object& holder) {
    const Vec3 away = Flat(Position() - holder.Position());
    const int edges = _touchLeftBound + _touchRightBound + _touchUpBound + _touchDownBound;
    Vec3 direction;
    if (edges == 0) {
        direction = foundation::MathHelper::RotateVector(away, static_cast<float>(Random::Range(-10, 10)));
    } else if (edges == 1) {
        const EdgeBound& edge = _touchUpBound     ? topBound
                                : _touchDownBound ? downBound
                                : _touchLeftBound ? leftBound
                                                  : rightBound;
        direction = edge.CalculateDirectionForBot(-away);
    } else {
        direction = GetCurrentCorner().CalculateDirectionForBot(-away);
    }
    return GetTargetPointInDirection(direction);
}

// Called with at least two edges touched. A combination that matches none of the tests yields the
// top left corner. The reference points into the game controller and lives no longer than it does.
const Corner& DiBombBotController::GetCurrentCorner() const {
    const DiBombGameController& game = *_diBombGameController;
    if (_touchUpBound && _touchRightBound) return game.topRightCorner;
    if (_touchDownBound && _touchLeftBound) return game.bottomLeftCorner;
    if (_touchDownBound && _touchRightBound) return game.bottomRightCorner;
    return game.topLeftCorner;
}

Vec3 DiBombBotController::GetTargetPointInDirection(Vec3 direction) {
    const Vec3 n = Normalize(direction);
    // A direction with no horizontal part gives nothing to face, so the rotation is left alone.
    if (Vec2(n.x, n.z) != Vec2(0)) Self().SetRotation(LookRotation(Vec3(n.x, 0, n.z)));
    const Vec3 at = Position();
    // Clamping keeps the point inside the flight area: from x = 5 heading along +x by 5, the goal
    // is 7 and not 10.
    return {std::clamp(at.x + n.x * runDistance, minX, maxX), at.y + n.y * runDistance,
            std::clamp(at.z + n.z * runDistance, minZ, maxZ)};
}

// The sensor's enter and leave calls keep these four flags, and UpdateTargetPoint counts them to
// tell open floor, edge and corner apart.
void DiBombBotController::DetectObject(Object& other) {
    if (!IsServer()) return;
    if (other.tag == "Left") _touchLeftBound = true;
    if (other.tag == "Right") _touchRightBound = true;
    if (other.tag == "Up") _touchUpBound = true;
    if (other.tag == "Down") _touchDownBound = true;
}

void DiBombBotController::UnDetectObject(Object& other) {
    if (!IsServer()) return;
    if (other.tag == "Left") _touchLeftBound = false;
    if (other.tag == "Right") _touchRightBound = false;
    if (other.tag == "Up") _touchUpBound = false;
    if (other.tag == "Down") _touchDownBound = false;
}

// With the flow of the belt under it, in the belts' running sense.
bool DiBombBotController::CheckMoveDirectionOnSlide() const {
    const DiBombGameController& game = *_diBombGameController;
    const float h = game.sliderWidth / 2;
    const bool c = game.isSliderClockWiseDirection;
    const Vec3 f = Self().Forward();
    const Vec3 at = Position();
    // The arena is cut by x into two outer strips and a middle one. On the low-x strip a clockwise
    // belt runs towards +z, on the high-x strip towards -z; between them it runs towards +x where
    // z is positive and towards -x elsewhere. The answer is computed off the belts too, but
    // SetAgentSpeed uses it only while isOnSlider is set.
    if (at.x <= game.minX + h) return glm::dot(f, Vec3(0, 0, -1)) > 0 ? !c : c;
    if (at.x <= game.maxX - h) {
        const float g = glm::dot(f, Vec3(1, 0, 0));
        return (g > 0 && at.z > 0) || (g <= 0 && at.z <= 0) ? c : !c;
    }
    return glm::dot(f, Vec3(0, 0, -1)) > 0 ? c : !c;
}

void DiBombBotController::BotSlide() {
    // Only an idle bot is drifted; a walking one feels the belt through the speeds in
    // SetAgentSpeed. The push is a fixed step per update, not scaled by the frame time, and NONE
    // gives no push.
    if (botState != IDLE) return;
    sliderSpeed = originSliderSpeed;
    if (_navMeshAgent->IsEnabled()) _navMeshAgent->Move(PushOf(currBotSideDirection) * originSliderSpeed);
}

void DiBombBotController::StartGettingOutOfSlider() {
    if (IsServer()) StartRoutine(IEGetOutOfSlider());
}

// Gives the bot sliderTimeOut seconds to leave the belt while it thinks as usual. If PanicOnSlider
// has not ended the run by then, _panicBlocker stays set and holds back further thinking until
// PanicOnSlider sees danger or arrival.
Routine DiBombBotController::IEGetOutOfSlider() {
    _isOnPanicTimeout = true;
    isRunningToTargetOnSlider = true;
    co_await Seconds(sliderTimeOut);
    _panicBlocker = true;
    if (!isRunningToTargetOnSlider) {
        _panicBlocker = false;
        _isOnPanicTimeout = false;
        co_return;
    }
    co_await Seconds(0.5);
}

// True when the frame ends here: a bot stuck on a belt walks on to its way out before it thinks again.
bool DiBombBotController::PanicOnSlider() {
    const bool holds = _myPlayerController->isHoldingBomb;
    if (isRunningToTargetOnSlider && !holds) {
        // Danger ends the run but not the frame: with the blocker cleared, the bot goes on to
        // think at once. Arrival, below, ends the frame as well.
        if (ReallyDanger()) {
            Log::Error("really danger");
            _navMeshAgent->SetDestination(ChooseTargetDestination());
            isRunningToTargetOnSlider = false;
            _panicBlocker = false;
        } else if (_navMeshAgent->RemainingDistance() <= 2) {
            isRunningToTargetOnSlider = false;
            _panicBlocker = false;
            _navMeshAgent->SetDestination(ChooseTargetDestination());
            return true;
        }
    }
    // A holder is never held back, since it has to keep hunting.
    return _panicBlocker && !holds;
}

void DiBombBotController::ManualSetTargetPoint(Vec3 target) {
    if (_myPlayerController->isHoldingBomb || !_navMeshAgent->IsEnabled()) return;
    const auto holder = HolderInPlay();
    if (!holder) return _navMeshAgent->SetDestination(target);
    const Vec3 toTarget = Flat(target - Position()), toHolder = Flat(holder->Position() - Position());
    // The target is taken only if it does not lie on the holder's side. With the holder 3 units
    // along +x, a point 4 units along -x gives -12 and is accepted; one along +x is ignored and
    // the earlier destination stands.
    if (glm::dot(toTarget, toHolder) <= 0) _navMeshAgent->SetDestination(target);
}

void DiBombMapTrigger::OnHitPlayer(Object& playerObject) {
    // The empty list is ruled out before an index is drawn from it.
    if (playerObject.Position().y > groundY || targetPoints.empty()) return;
    const auto bot = playerObject.GetComponent<DiBombBotController>();
    if (!bot) return;
    bot->ManualSetTargetPoint(targetPoints[Random::Range(0, static_cast<int>(targetPoints.size()))]->Position());
}

}  // namespace game::modes::pass_the_bomb
