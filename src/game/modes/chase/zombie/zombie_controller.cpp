/*
 * Runs an unplayed zombie as a small state machine on the server. The end of the rise clip wakes
 * it, and from then on OnUpdate either walks it from point to point or steers it at its target.
 * Sensor reports and sphere casts start a chase; a target that vanishes or can no longer be hunted
 * ends it. A chase is recorded on both sides, here as the current target and on the participant as
 * a registered chaser, so that a participant who becomes a tree or turns can make its chasers let
 * go.
 */
#include "game/modes/chase/zombie/zombie_controller.h"

#include "game/core/audio/sound_manager.h"
#include "game/foundation/string_utils.h"
#include "game/modes/chase/zombie/zombie_game_controller.h"
#include "game/modes/chase/zombie/zombie_player_controller.h"
#include "platform/physics/queries.h"

namespace game::modes::zombie {
namespace {

using Tags = StringUtils;

// A tree or a turned participant wears another tag, so it fails this test even while its collider
// still touches the zombie.
bool IsHuman(const Object& participant) {
    return participant.tag == Tags::TAG_PLAYER || participant.tag == Tags::TAG_BOT;
}

}  // namespace

void ZombieController::OnCreate() {
    BaseGameControllerObserverNetwork::OnCreate();
    zombieRenderer->Hide();
    // The collider stays off until the rise is over, so that nobody is caught by a zombie that is
    // still climbing out.
    collider->SetEnabled(false);
    zombieAnimatorController->Self()
        .Require<Animator>()
        .OnEvent("AlreadyAwake")
        .Subscribe(this, &ZombieController::AlreadyAwake);
}

void ZombieController::OnStart() {
    BaseGameControllerObserverNetwork::OnStart();
    playerLayerMask = Layers::Mask({Tags::LAYER_PLAYER});
    SoundManager::Instance().PlaySfx("modes/zombie/rise");
    zombieAnimatorController->Self().Require<Animator>().Play("Rise");
    // The ground opens first, and then it climbs out.
    Invoke(0.5, [this] { zombieRenderer->Show(); });
}

void ZombieController::OnStartClient() {
    BaseGameControllerObserverNetwork::OnStartClient();
    // The server's agent moves the zombie; a second agent here would steer the same body on its
    // own.
    if (!IsServer()) navMeshAgent->SetEnabled(false);
}

Ref<ZombiePlayerController> ZombieController::Target() const {
    return currTargetPlayer ? currTargetPlayer->GetComponent<ZombiePlayerController>() : nullptr;
}

bool ZombieController::IsOnBridge() const {
    return NavMesh::SamplePosition(Position(), 1, "Bridge").has_value();
}

void ZombieController::AlreadyAwake() {
    // A repeated clip event would otherwise restart the wandering and drop a chase under way.
    if (alreadyAwake) return;
    alreadyAwake = true;
    collider->SetEnabled(true);
    raisingEffect->Hide();
    if (!IsServer()) return;
    // Wandering comes first: it sets the centre and starts a pause, which ChasingTarget cancels if
    // someone is near. The other way round, ChangeToPaetron would let the new target go.
    ChangeToPaetron();
    NoticeWhoIsNear();
}

// Its senses were open while it rose, but it could not act on them: it looks round once it is up.
void ZombieController::NoticeWhoIsNear() {
    Ref<ZombiePlayerController> nearest;
    // Infinity lets the first candidate win at any distance. With people at 5 and then 3 units,
    // best goes to 5 and then to 3.
    float best = std::numeric_limits<float>::infinity();
    for (const auto& found : Physics::OverlapSphere(Position(), sensorRadius, playerLayerMask)) {
        const auto participant =
            IsHuman(found->Self()) ? found->Self().GetComponentInParent<ZombiePlayerController>() : nullptr;
        // The participant's own tag is tested besides the collider's, because SetTagAndLayer
        // changes the tag of the participant's object alone and a child keeps its old one.
        if (!participant || !participant->IsPrey() || !IsHuman(participant->Self())) continue;
        const float distance = glm::distance(participant->Position(), Position());
        if (distance < best) {
            best = distance;
            nearest = participant;
        }
    }
    if (nearest) ChasingTarget(*nearest);
}

void ZombieController::GameSessionEnd() {
    BaseGameControllerObserverNetwork::GameSessionEnd();
    if (navMeshAgent->IsEnabled()) navMeshAgent->Stop();
    Self().Hide();
}

void ZombieController::OnUpdate() {
    if (!IsServer() || !alreadyAwake) return;
    if (currZombieState == ZombieState::PAETRON) Wander();
    if (currZombieState == ZombieState::CHASING) Chase();
}

void ZombieController::ChangeToPaetron() {
    if (!RequireServer()) return;
    // Unregisters from the target, so that its list does not keep a zombie that has stopped
    // chasing. After NoticePlayerUnTargetable the target is already gone and this call finds
    // nothing to do.
    if (currZombieState == ZombieState::CHASING) LooseTarget();
    currZombieState = ZombieState::PAETRON;
    paetronCenter = Position();
    ChooseNextPaetronTarget();
}

// Takes a random direction on the ground and a point one paetronRadius along it, then clamps that
// to the map. From a centre at (10, 0, 0) with radius 6 and direction (0, 0, 1) the point is (10,
// 0, 6), if the map reaches so far.
void ZombieController::ChooseNextPaetronTarget() {
    Vec3 away = Flat(Random::InsideUnitSphere());
    // A zero vector cannot be normalized, so a fixed direction takes its place.
    if (away == Vec3(0)) away = kForward;
    const auto game = GlobalGameManager::GetGameController<ZombieGameController>();
    const Vec3 point = game->ClampPointInsideMap(paetronCenter + Normalize(away) * paetronRadius);
    // Two pauses at once would each send the agent to its own point.
    pausing.Stop();
    pausing = StartRoutine(IEPauseThenWalkTo(point));
}

Routine ZombieController::IEPauseThenWalkTo(Vec3 point) {
    zombieAnimatorController->PlayIdleAnimation();
    RpcPlayIdleAnimation();
    // Its own position as the destination keeps it standing through the pause.
    navMeshAgent->SetDestination(Position());
    co_await Seconds(swithPaetronTargetDelay);
    if (currZombieState != ZombieState::PAETRON) co_return;
    navMeshAgent->SetDestination(point);
    zombieAnimatorController->PlayRunAnimation();
    RpcPlayRunAnimation();
    timeCounter = 0;
    isChoosingNextTarget = false;
}

// It gives up on a point it cannot reach, and turns back the way it came.
void ZombieController::Wander() {
    if (isChoosingNextTarget) return;
    if (navMeshAgent->RemainingDistance() < distanceTolerance) {
        // It roams: the next point is taken round where it has got to, so that in time it finds whoever hides.
        paetronCenter = Position();
        isChoosingNextTarget = true;
        ChooseNextPaetronTarget();
        timeCounter = 0;
        return;
    }
    timeCounter += Time::Delta();
    if (timeCounter <= TIMEOUT_MOVE) return;
    // Mirrors the destination through the zombie: at x = 3 with the goal at x = 5, the new goal is
    // x = 1.
    navMeshAgent->SetDestination(Position() + (Position() - navMeshAgent->Destination()));
    timeCounter = 0;
}

void ZombieController::Chase() {
    // The lines below read the target's position, so a chase whose target has vanished falls back
    // to wandering here.
    if (!currTargetPlayer) return ChangeToPaetron();
    timeCounter += Time::Delta();
    // The path is renewed at intervals rather than each frame, and at once when the agent has
    // nearly reached the spot where the target used to be.
    if (timeCounter >= INTERVAL_UPDATE_TARGET_POSITION || navMeshAgent->RemainingDistance() < distanceTolerance) {
        navMeshAgent->SetDestination(currTargetPlayer->Position());
        timeCounter = 0;
    }
    distanceToTarget = glm::distance(Position(), currTargetPlayer->Position());
}

void ZombieController::DetectObject(Object& other) {
    // The first one noticed is kept: while there is a target, someone nearer is ignored.
    if (!alreadyAwake || !IsServer() || currTargetPlayer) return;
    // The body, not the senses round it.
    const auto participant = IsHuman(other) ? other.GetComponentInParent<ZombiePlayerController>() : nullptr;
    if (participant && IsHuman(participant->Self())) ChasingTarget(*participant);
}

void ZombieController::ChasingTarget(ZombiePlayerController& target) {
    target.RegisterZombieChasing(this);
    currTargetPlayer = target.Self();
    timeCounter = 0;
    // The stopped routine can no longer clear isChoosingNextTarget, so it is cleared here; left
    // set, it would block the next Wander.
    pausing.Stop();
    isChoosingNextTarget = false;
    navMeshAgent->SetDestination(target.Position());
    ChangeToChasing();
    RpcChangeToChasing();
}

void ZombieController::ChangeToChasing() {
    if (currZombieState == ZombieState::CHASING) return;
    currZombieState = ZombieState::CHASING;
    zombieAnimatorController->PlayRunAnimation();
}

// The target calls this when it stops being prey. Wandering is set up before the look round, so
// that the zombie has something to do if nobody is found, and a new chase simply replaces it.
void ZombieController::NoticePlayerUnTargetable() {
    if (!IsServer()) return;
    LooseTarget();
    ChangeToPaetron();
    CastPlayerInRange();
}

// Only people: a bot, which wears its own tag, is left to the sensor.
void ZombieController::CastPlayerInRange() {
    // Takes the first match rather than the nearest, and searches paetronRadius instead of
    // sensorRadius.
    for (const auto& found : Physics::OverlapSphere(Position(), paetronRadius, playerLayerMask)) {
        const auto participant = found->Self().GetComponentInParent<ZombiePlayerController>();
        if (participant && participant->Self().tag == Tags::TAG_PLAYER && participant->IsPrey())
            return ChasingTarget(*participant);
    }
}

void ZombieController::LooseTarget() {
    // Target() reads currTargetPlayer, so unregistering has to come before it is cleared.
    if (const auto target = Target()) target->UnRegisterZombieChasing(this);
    currTargetPlayer = nullptr;
}

void ZombieController::Catch(Collider& other) const {
    // Called again while a touch lasts, so a person whose blinking ends against the zombie is
    // caught then. ServerDie refuses whoever cannot die at the moment.
    if (!alreadyAwake || !IsServer()) return;
    const auto participant =
        IsHuman(other.Self()) ? other.Self().GetComponentInParent<ZombiePlayerController>() : nullptr;
    if (participant && IsHuman(participant->Self())) participant->ServerDie();
}

}  // namespace game::modes::zombie
