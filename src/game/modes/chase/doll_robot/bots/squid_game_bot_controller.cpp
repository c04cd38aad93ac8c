/*
 * Drives the bot as a small state machine on the server. OnUpdate counts timeInState and passes
 * control to Run, Chase or FollowThrough, and a full attack goes from MOVING through
 * RUNNING_TO_ATTACK and ATTACKING back to MOVING. The state changes in ChangeState alone, whether
 * this class or the AI asks. The robot's events reach the AI directly, while this class takes from
 * them just the flag isRobotScanning.
 */
#include "game/modes/chase/doll_robot/bots/squid_game_bot_controller.h"

#include "game/core/config/range.h"
#include "game/foundation/math_helper.h"
#include "game/modes/chase/doll_robot/squid_game_controller.h"
#include "game/modes/shared/controls.h"
#include "platform/physics/queries.h"

namespace game::modes::doll_robot {
namespace {

using enum MonsterBotState;

// Seconds.
constexpr Range BotStartDelay{0.15f, 0.5f};
constexpr float kAttackTime = 0.5f;
constexpr float kPauseAfterSidestep = 2;

// Degrees toward +x, by BotPositionInHorizontal.
constexpr std::array<Range, 3> kHeadings{{{0, 25}, {-10, 10}, {-25, 0}}};

}  // namespace

void SquidGameBotController::OnStartServer() {
    squidPlayerController = GetComponent<Runner>();
    squidGameAI = botAI.As<BaseSquidGameAI>();

    SquidGameRobotController& robot = *gameController.As<SquidGameController>()->robot;
    // The flag spans the time from the start of one turn to the start of the other, so ChangeState
    // can hold back a MOVING that arrives in between.
    robot.OnMonsterStartTurnBackToPlayer.Subscribe(this, [this] { isRobotScanning = true; });
    robot.OnMonsterStartTurnAway.Subscribe(this, [this] { isRobotScanning = false; });

    // The handlers are named on the base class, yet virtual dispatch picks the level's own
    // override. A sign that a level ignores ends in an empty body.
    BaseSquidGameAI* ai = &*squidGameAI;
    robot.OnMonsterStartTurnBackToPlayer.Subscribe(ai, &BaseSquidGameAI::DetectRobotStartTurnBack);
    robot.OnMonsterAlreadyTurnBackToPlayer.Subscribe(ai, &BaseSquidGameAI::DetectRobotAlreadyTurnBack);
    robot.OnMonsterAlreadyTurnAway.Subscribe(ai, &BaseSquidGameAI::DetectRobotAlreadyTurnAway);
    robot.OnMonsterPrepareFastScan.Subscribe(ai, &BaseSquidGameAI::DetectRobotPrepareFastScan);
    robot.OnMonsterDoneFastScan.Subscribe(ai, &BaseSquidGameAI::DetectRobotDoneFastScan);
}

void SquidGameBotController::OnBotStartGame() {
    if (IsServer()) Invoke(BotStartDelay.Draw(), [this] { ChangeState(MOVING); });
}

void SquidGameBotController::OnBotCompletedGame() {
    // IDLE has to be asked for first: once isEndGame is set, ChangeState returns at once and the
    // runner would not be stopped.
    ChangeState(IDLE);
    isEndGame = true;
}

void SquidGameBotController::ChangeState(MonsterBotState state) {
    // Asking for the current state does nothing, so a repeated order does not restart timeInState.
    if (!IsServer() || isEndGame || state == currBotState) return;
    // A runner that is stunned, dead or finished takes no other order than DIE or STUN.
    if (squidPlayerController->IsStunOrDeathOrFinish() && state != DIE && state != STUN) return;

    currBotState = state == MOVING && isRobotScanning ? IDLE : state;
    timeInState = 0;
    canTurningDirection = true;
    isEndGame = currBotState == DIE;

    if (currBotState == IDLE) squidPlayerController->StopRunning();
    if (currBotState == MOVING) {
        // A new stretch forgets the old target, so the next Chase looks for one afresh, and it
        // sets off straight ahead.
        currTarget = nullptr;
        totalTimeInState = Random::Range(minTimeInState, maxTimeInState);
        currMoveDirection = kForward;
        squidPlayerController->StartRunning();
    }
}

void SquidGameBotController::OnUpdate() {
    if (!IsServer() || isEndGame) return;
    if (testTarget) {
        if (DebugKeyDown(Key::P)) ChangeState(RUNNING_TO_ATTACK);
        return RunAt(*testTarget);
    }

    timeInState += Time::Delta();
    if (currBotState == MOVING) return Run();
    if (currBotState == RUNNING_TO_ATTACK) return Chase();
    if (currBotState == ATTACKING) FollowThrough();
}

void SquidGameBotController::Run() {
    const bool isAstray = GetPositionInHorizontal() != BotPositionInHorizontal::MIDDLE;
    // Corrects the course at most once in a stretch; the flag rises again when the stretch or the
    // state starts over.
    if (canTurningDirection && timeInState > intervalToCheckDirection && isAstray) {
        ChooseDirection();
        canTurningDirection = false;
    }

    // Until the stretch runs out, the bot merely dodges whoever is in the way. After that it hunts
    // if its punch is ready; otherwise it draws a heading and runs another stretch of the same
    // length.
    if (timeInState < totalTimeInState) {
        if (!isDelayCheckTouhcingPlayer && !RivalsWithin(aiDetectOtherRadius).empty())
            ChangeDirectionWhenOtherPlayerBlock();
    } else if (squidGameAI->canPunch) {
        ChangeState(RUNNING_TO_ATTACK);
    } else {
        ChooseDirection();
        timeInState = 0;
        canTurningDirection = true;
    }
    squidPlayerController->MoveByDirection(currMoveDirection);
}

void SquidGameBotController::Chase() {
    if (!currTarget) currTarget = GetTargetPlayerToPunch();
    // Giving up here starts no cooldown, so the bot may hunt again as soon as its next stretch
    // runs out.
    if (!currTarget || currTarget->IsStunOrDeathOrFinish() || timeInState > longestChase) return ChangeState(MOVING);

    RunAt(currTarget->Self());
    if (!squidPlayerController->BotCheckAndPunch()) return;
    ChangeState(ATTACKING);
    // The cooldown starts with a punch that BotCheckAndPunch reports, not with the chase.
    squidGameAI->Punch();
}

void SquidGameBotController::FollowThrough() {
    if (currTarget) RunAt(currTarget->Self());
    if (timeInState > kAttackTime) ChangeState(MOVING);
}

void SquidGameBotController::RunAt(const Object& target) const {
    squidPlayerController->MoveByDirection(Normalize(Flat(target.Position() - Position())));
}

// The borders are half open: with the defaults, x = -4 is still MIDDLE and x = 4 is already RIGHT.
BotPositionInHorizontal SquidGameBotController::GetPositionInHorizontal() const {
    if (Position().x < minX) return BotPositionInHorizontal::LEFT;
    return Position().x < maxX ? BotPositionInHorizontal::MIDDLE : BotPositionInHorizontal::RIGHT;
}

// The position serves as the index into kHeadings, so the enum and the table must keep the same
// order. At x = -6 the bot is LEFT, index 0, and draws 0 to 25 degrees toward +x, back to the
// middle.
void SquidGameBotController::ChooseDirection() {
    currMoveDirection =
        MathHelper::RotateVector(kForward, kHeadings[static_cast<int>(GetPositionInHorizontal())].Draw());
}

void SquidGameBotController::ChangeDirectionWhenOtherPlayerBlock() {
    // The sum of two unit vectors points halfway between them: a heading of 0 degrees becomes 45
    // to either side, and one of 25 becomes 57.5 or -32.5.
    currMoveDirection = Normalize(currMoveDirection + (Random::Value() > 0.5f ? -kRight : kRight));
    isDelayCheckTouhcingPlayer = true;
    Invoke(kPauseAfterSidestep, [this] { isDelayCheckTouhcingPlayer = false; });
}

// The nearest first.
std::vector<Ref<SquidGamePlayerController>> SquidGameBotController::RivalsWithin(float radius) const {
    std::vector<Ref<Runner>> rivals;
    for (const auto& collider : Physics::OverlapSphere(Position() + kUp, radius, playerLayerMask)) {
        const auto runner = collider->GetComponent<Runner>();
        // The sphere is centred on the bot, so its own collider may turn up and is left out. A
        // rival with several colliders can be listed more than once, which does not matter to
        // callers that test for empty or take the first fit.
        if (runner && runner != squidPlayerController) rivals.push_back(runner);
    }
    return rivals;
}

Ref<SquidGamePlayerController> SquidGameBotController::GetTargetPlayerToPunch() const {
    for (const auto& rival : RivalsWithin(castTargetRadius)) {
        if (!rival->IsStunOrDeathOrFinish() && !TargetTooFarBehide(*rival)) return rival;
    }
    return nullptr;
}

bool SquidGameBotController::TargetTooFarBehide(const Runner& target) const {
    const float behind = Position().z - target.Position().z;
    // A rival level or ahead passes. One up to 1 behind is turned down three times in four, and
    // one farther back without a roll.
    return behind > 1 || (behind > 0 && Random::Value() > 0.25f);
}

}  // namespace game::modes::doll_robot
