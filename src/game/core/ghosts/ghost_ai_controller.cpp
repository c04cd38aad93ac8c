/*
 * Drives a character through a navigation agent by one behaviour at a time. InitAIPilot prepares
 * the agent and starts a timer, which draws a state every five seconds and replaces the running
 * routine with the one for that state. The routines loop without end and steer through HeadFor,
 * which also records the target that Arrival measures against.
 */
#include "game/core/ghosts/ghost_ai_controller.h"

#include "game/core/ghosts/ghost_master.h"
#include "game/core/players/base_player_controller.h"
#include "platform/engine/tween.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/queries.h"

namespace game::core {

void GhostAIController::InitAIPilot(const Ref<NavMeshAgent>& agent) {
    hostTransform = Self().Parent();
    // The agent is to move the character from here on, so its controller is switched off first.
    if (const auto controller = hostTransform->GetComponent<CharacterController>()) controller->SetEnabled(false);

    _navMeshAgent = agent ? agent : hostTransform->Add<NavMeshAgent>();
    _navMeshAgent->SetEnabled(true);
    _navMeshAgent->Resume();
    _navMeshAgent->speed = 6;
    _navMeshAgent->angularSpeed = 360;
    _navMeshAgent->acceleration = 100;

    // A second call would otherwise leave two timers choosing behaviours.
    CancelInvokes();
    InvokeRepeating(0, stateTimeout, [this] { ChooseBehaviour(); });
}

GhostAIState GhostAIController::DrawState() const {
    // In the doll robot's race the ghosts mostly keep up with the runners.
    const int draws = game == GameEnum::MonsterGame ? 10 : 4;
    // Draws above FollowTheCrowd are clamped to it, so a wider range only adds weight there: of
    // the draws 0 to 9, 3 to 9 all land on it.
    return static_cast<GhostAIState>(std::min(Random::Range(0, draws), static_cast<int>(GhostAIState::FollowTheCrowd)));
}

void GhostAIController::ChooseBehaviour() {
    // Indexed by the value of GhostAIState, so the order must match the enum.
    constexpr Routine (GhostAIController::* kBehaviours[])() = {
        &GhostAIController::IEIdle, &GhostAIController::IEWanderAround, &GhostAIController::IEFollowBreadCrumb,
        &GhostAIController::IEFollowTheCrowd};
    if (!IsRunning()) return;
    StopAllRoutines();
    // With its own place as target, a routine whose first point lies over a hole finds Arrival met
    // and tries another point, and doesn't wait for the previous behaviour's target.
    currentTarget = Position();
    StartRoutine((this->*kBehaviours[static_cast<int>(DrawState())])());
}

Routine GhostAIController::IEIdle() {
    // The wait stands in the loop's step, so the first roll comes at once and the others a second
    // apart.
    for (;; co_await Seconds(actionInterval)) {
        if (Random::Value() < 0.23f)
            TweenRotation(*hostTransform, Euler({0, Random::Range(0, 360), 0}), {.seconds = 0.5f});
    }
}

Routine GhostAIController::IEWanderAround() {
    for (;; co_await Seconds(actionInterval)) {
        const Vec2 step = Random::InsideUnitCircle() * forwardBias;
        HeadForGroundAt(Position() + Vec3(step.x, 0, step.y));
    }
}

Routine GhostAIController::IEFollowBreadCrumb() {
    const auto followingId =
        GhostMaster::Instance()->AssignBreadCrumb(hostTransform->Require<BasePlayerController>().uniquePlayerId);
    // With nobody to follow, it wanders until the next behaviour is chosen.
    if (!followingId) co_return co_await IEWanderAround();
    for (;; co_await Arrival()) HeadFor(GhostMaster::Instance()->GetNextBreadCrumbById(*followingId));
}

Routine GhostAIController::IEFollowTheCrowd() {
    for (;; co_await Arrival()) {
        // The sum is not normalized, so it also sets the distance: five participants facing one
        // way put the target five units ahead. The random part spreads the ghosts by up to 3 units
        // to either side.
        HeadForGroundAt(Position() + GhostMaster::GeneralizedVector() + kRight * Random::Range(-3.f, 3.f));
    }
}

void GhostAIController::HeadFor(Vec3 target) {
    currentTarget = target;
    _navMeshAgent->SetDestination(target);
}

// Over a hole, it keeps the target it had.
void GhostAIController::HeadForGroundAt(Vec3 target) {
    // The ray falls from height 5 to -95 whatever the target's own y, and the hit supplies the
    // height.
    if (const auto ground = Physics::Raycast({target.x, 5, target.z}, -kUp, 100, groundLayerMask))
        HeadFor(ground->point);
}

Wait GhostAIController::Arrival() const {
    // The agent may halt at its stopping distance, so the wait ends half a unit before that is
    // reached.
    return Until(
        [this] { return glm::length(Flat(Position() - currentTarget)) <= _navMeshAgent->stoppingDistance + 0.5f; });
}

}  // namespace game::core
