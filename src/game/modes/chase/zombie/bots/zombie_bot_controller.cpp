/*
 * Steers a bot with a small state machine that the server updates: IDLE wanders, FLEEING runs from
 * zombieChasing, CHASING_PLAYER hunts targetPlayer, and TREE stands still. Sensor calls start the
 * flight, the level's AI calls back into BotTransformTree and LooseTarget, and turning into a
 * zombie starts again from IDLE. New destinations pass through HeadFor to the agent. The states
 * share timeCounter, which paces those destinations, and the wandering routine, which is stopped
 * whenever a flight, a hunt or a tree takes over.
 */
#include "game/modes/chase/zombie/bots/zombie_bot_controller.h"

#include "game/core/match/base_room_controller.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/foundation/math_helper.h"
#include "game/foundation/string_utils.h"
#include "game/modes/chase/zombie/zombie_controller.h"
#include "game/modes/chase/zombie/zombie_game_controller.h"
#include "game/modes/chase/zombie/zombie_spawner.h"
#include "game/modes/shared/controls.h"
#include "platform/physics/queries.h"

namespace game::modes::zombie {
namespace {

using Tags = StringUtils;

// The farthest a turned bot looks for somebody to hunt.
constexpr float kHuntRange = 100;

// A random direction that points straight up or down has nothing left once flattened, and a zero
// vector cannot be normalized, so forward stands in.
Vec3 RandomGroundDirection() {
    const Vec3 way = Flat(Random::InsideUnitSphere());
    return way == Vec3(0) ? kForward : Normalize(way);
}

// What a collider belongs to: a participant or a risen zombie, else its own object.
Object& BodyOwner(Object& part) {
    // Colliders can sit on child objects, so the parts of one zombie have to resolve to one owner,
    // or listZombieChasing would hold it more than once.
    if (const auto participant = part.GetComponentInParent<ZombiePlayerController>()) return participant->Self();
    if (const auto zombie = part.GetComponentInParent<ZombieController>()) return zombie->Self();
    return part;
}

}  // namespace

void ZombieBotController::OnStart() {
    BaseBotController::OnStart();
    StartRoutine(IEStart());
}

// The parts are fetched and the human collider switched on everywhere, but only the server goes
// past the check. Elsewhere the agent is disabled, which also turns HeadFor into a no-op.
Routine ZombieBotController::IEStart() {
    zombiePlayerController = GetComponent<ZombiePlayerController>();
    zombieGameController = gameController.As<ZombieGameController>();
    navMeshAgent = GetComponent<NavMeshAgent>();
    characterController = GetComponent<CharacterController>();
    zombieBotAI = botAI.As<BaseZombieBotAI>();
    leftBound = {kForward};
    rightBound = {-kForward};
    topBound = {kRight};
    downBound = {-kRight};
    listZombieChasing.clear();
    listWayPointOnBridge = zombieGameController->listWayPointOnBridge;
    playerCollider->SetEnabled(true);
    zombieCollider->SetEnabled(false);
    if (!IsServer()) {
        navMeshAgent->SetEnabled(false);
        co_return;
    }
    co_await Seconds(1);
    // The factor is multiplied onto the speed given at wiring, so 7 with a factor of 1.2 becomes
    // 8.4. Running this twice would compound it.
    navMeshAgent->speed *= RemoteConfigSDK::Data().drag_sensity;
}

void ZombieBotController::GameSessionEnd() {
    BaseBotController::GameSessionEnd();
    // Cleared on every machine, before the server check. OnUpdate, BotTransformTree and
    // HitBridgeTrigger all give up while it is false.
    enableBotAI = false;
    if (!IsServer()) return;
    // The routine goes before the idle pose, since after its pause it would set the bot running
    // again.
    wandering.Stop();
    zombiePlayerController->BotChangeToIdle();
    if (navMeshAgent->IsEnabled()) navMeshAgent->Stop();
}

bool ZombieBotController::IsOnBridge() const {
    return NavMesh::SamplePosition(Position(), sampleDistance, "Bridge").has_value();
}

void ZombieBotController::OnUpdate() {
    if (!IsServer() || !enableBotAI || !isGameSessionRunning || ManualControl) return;
    if (DebugKeyDown(Key::B)) zombiePlayerController->ServerDie();
    // Touch is checked before the state, so a turned bot also catches whoever it meets while
    // wandering. A catch may clear targetPlayer, and ChaseAsZombie sees that in the same update.
    if (zombiePlayerController->IsZombie()) CatchByTouch();
    switch (currZombieBotState) {
        case ZombieBotState::CHASING_PLAYER:
            return ChaseAsZombie();
        case ZombieBotState::FLEEING:
            return Flee();
        case ZombieBotState::IDLE:
            return Wander();
        case ZombieBotState::TREE:
            return;
    }
}

void ZombieBotController::ChaseAsZombie() {
    if (!targetPlayer) {
        listZombieChasing.clear();
        return GoIdle();
    }
    timeCounter += Time::Delta();
    if (zombiePlayerController->State() == ZombiePlayerState::IDLE) zombiePlayerController->BotChangeToRun();
    // It aims again after 0.6 seconds or within 0.6 of the last destination, whichever comes
    // first. At 0.3 seconds with 2 units left it keeps its path; with 0.5 left it aims anew.
    if (timeCounter < UPDATE_DIRECTION_INTERVAL && navMeshAgent->RemainingDistance() >= distanceTolerance) return;
    if (targetPlayer->IsTree()) {
        // It circles a tree, waiting for it to end.
        const Vec2 around = Random::InsideUnitCircle();
        // The tiny step along z keeps Normalize from a zero vector when the random point is the
        // very centre. The destination then lies distanceAroundTarget from the tree.
        HeadFor(targetPlayer->Position() +
                Normalize(Vec3(around.x, 0, around.y) + Vec3(0, 0, 1e-4f)) * distanceAroundTarget);
    } else {
        HeadFor(targetPlayer->Position());
    }
    timeCounter = 0;
}

void ZombieBotController::Flee() {
    if (!zombieChasing) {
        listZombieChasing.clear();
        return GoIdle();
    }
    timeCounter += Time::Delta();
    if (zombiePlayerController->State() == ZombiePlayerState::IDLE) zombiePlayerController->BotChangeToRun();
    if (timeCounter <= UPDATE_DIRECTION_INTERVAL && navMeshAgent->RemainingDistance() > distanceTolerance) return;
    const auto spawner = zombieGameController->zombieSpawner;
    // On a bridge clear of zombies it runs for an end of it instead of a free direction. With the
    // bot at z 0, a zombie at z -3 sends it to waypoint 0 and one at z 3 to waypoint 2, so the
    // list has to be ordered with 0 toward greater z. Fewer than three waypoints would make at(2)
    // throw.
    if (IsOnBridge() && !spawner->IsZombieOnBridge() && listWayPointOnBridge.size() >= 3) {
        const bool zombieIsSouth = zombieChasing->Position().z < Position().z;
        SetCustomTargetPoint(listWayPointOnBridge.at(zombieIsSouth ? 0 : 2)->Position());
    } else {
        UpdateTargetPoint(*zombieChasing);
    }
    timeCounter = 0;
}

void ZombieBotController::Wander() {
    // isChoosingNextTarget keeps a bot that stands on its point from choosing again on every
    // update. The walk's routine clears it after the pause, and a hunt clears it at once.
    if (navMeshAgent->RemainingDistance() < distanceTolerance && !isChoosingNextTarget) {
        isChoosingNextTarget = true;
        // A human goes straight to the next walk; a turned bot looks for prey first. When there is
        // none, the GoIdle inside ChasingTargetIfAvailable returns at once because the state is
        // IDLE already, so just one walk is started.
        if (!zombiePlayerController->IsZombie() || !ChasingTargetIfAvailable()) ChooseNextTargetPaetron();
        timeCounter = 0;
        return;
    }
    // The pause between two walks does not count toward the timeout.
    if (isIdle) return;
    timeCounter += Time::Delta();
    if (timeCounter <= TIMEOUT_MOVE) return;
    // Stuck against something: back the way it came.
    const Vec3 opposite = Position() + (Position() - navMeshAgent->Destination());
    // The opposite point is the destination mirrored through the bot: at x 2 and heading for x 5
    // it gets x -1. That may fall outside the map, hence the clamp.
    SetCustomTargetPoint(zombieGameController->ClampPointInsideMap(opposite));
    timeCounter = 0;
}

void ZombieBotController::CatchByTouch() {
    for (const auto& found : Physics::OverlapSphere(Position() + kUp, killReach, Layers::Mask({Tags::LAYER_PLAYER}))) {
        Object& body = found->Self();
        if (body.tag != Tags::TAG_PLAYER && body.tag != Tags::TAG_BOT) continue;
        const auto victim = body.GetComponentInParent<ZombiePlayerController>();
        // The sphere also takes in the bot's own body, which must not count as a victim.
        if (!victim || victim == zombiePlayerController) continue;
        // The target is forgotten only when ServerDie returns true, so a touch that it refuses
        // leaves the hunt going.
        if (victim->ServerDie() && victim == targetPlayer) targetPlayer = nullptr;
    }
}

void ZombieBotController::GoIdle() {
    // Without this check a repeated call would stop the running walk and start its pause over
    // again.
    if (currZombieBotState == ZombieBotState::IDLE) return;
    currZombieBotState = ZombieBotState::IDLE;
    ChooseNextTargetPaetron();
}

void ZombieBotController::ChooseNextTargetPaetron() {
    const Vec3 point = TryGetRealTargetInMap(Position() + RandomGroundDirection() * paetronRadius);
    // Two of these routines at once would each set a destination when its pause ended, so the old
    // one goes first.
    wandering.Stop();
    isChoosingNextTarget = true;
    wandering = StartRoutine(IEPauseThenWalkTo(point));
}

Routine ZombieBotController::IEPauseThenWalkTo(Vec3 point) {
    zombiePlayerController->BotChangeToIdle();
    // Its own position as destination holds the agent still during the pause without disabling it.
    HeadFor(Position());
    isIdle = true;
    co_await Seconds(swithPaetronTargetDelay);
    // Both flags are cleared before the state is checked, so that leaving early does not keep them
    // set for the next time the bot is IDLE.
    isIdle = false;
    isChoosingNextTarget = false;
    // The state may have changed during the pause. Its new owner has set a destination by then,
    // and the saved point must not replace it.
    if (currZombieBotState != ZombieBotState::IDLE) co_return;
    HeadFor(point);
    zombiePlayerController->BotChangeToRun();
    timeCounter = 0;
}

void ZombieBotController::HeadFor(Vec3 point) {
    if (navMeshAgent->IsEnabled()) navMeshAgent->SetDestination(point);
}

std::optional<Vec3> ZombieBotController::GetRealTargetPointInMap(Vec3 point) const {
    const Vec3 clamped = zombieGameController->ClampPointInsideMap(point);
    // The ray starts 10 above the clamped point and is 100 long, so it finds ground from 10 above
    // that point to 90 below it.
    const auto hit = Physics::Raycast(clamped + kUp * 10.f, -kUp, 100, groundLayerMask);
    // Outside the map, or on what cannot be walked.
    if (!hit || hit->collider->Self().tag == Tags::TAG_NOT_WALKABLE) return std::nullopt;
    return hit->point;
}

// Unlike GetRealTargetPointInMap it always gives a point. It tries the ground under the clamped
// point, then a place 13 from the bot (radius 7 and 6 more) in the direction of the clamped point
// from the map's origin, and at last returns that place even without ground.
Vec3 ZombieBotController::TryGetRealTargetInMap(Vec3 point) const {
    const Vec3 clamped = zombieGameController->ClampPointInsideMap(point);
    if (const auto ground = GetRealTargetPointInMap(clamped)) return *ground;
    const Vec3 outward = Flat(clamped) == Vec3(0) ? kForward : Normalize(Flat(clamped));
    const Vec3 further = zombieGameController->ClampPointInsideMap(Position() + outward * (paetronRadius + 6));
    return GetRealTargetPointInMap(further).value_or(further);
}

void ZombieBotController::SetCustomTargetPoint(Vec3 point) {
    // Without walkable ground nothing changes, and the agent keeps the destination it had.
    if (const auto ground = GetRealTargetPointInMap(point)) HeadFor(*ground);
}

Vec3 ZombieBotController::GetTargetPointInDirection(Vec3 direction) {
    const Vec3 way = Flat(direction) == Vec3(0) ? kForward : Normalize(Flat(direction));
    // This is more than a query: the bot is turned at once, before any ground has been found.
    Self().Face(way);
    const Vec3 candidate = TryGetRealTargetInMap(Position() + way * runDistance);
    // TryGetRealTargetInMap may return a point without ground, so the candidate is tested again.
    // If it fails, the reach grows from 7 to 13 in the same direction.
    if (const auto ground = GetRealTargetPointInMap(candidate)) return *ground;
    const Vec3 further = zombieGameController->ClampPointInsideMap(Position() + way * (runDistance + 6));
    return GetRealTargetPointInMap(further).value_or(further);
}

int ZombieBotController::EdgesTouched() const {
    return int{touchLeftBound} + int{touchRightBound} + int{touchUpBound} + int{touchDownBound};
}

Vec3 ZombieBotController::EscapeDirection(const Object& zombie) const {
    const Vec3 away = Flat(Position() - zombie.Position());
    const Vec3 towards = -away;
    const ZombieGameController& game = *zombieGameController;
    switch (EdgesTouched()) {
        case 0:
            // In the open it runs straight away from the zombie, with a random turn of at most 10
            // degrees to either side.
            return MathHelper::RotateVector(away, static_cast<float>(Random::Range(-10, 10)));
        case 1: {
            // Just one flag is set in this case, so when the first three are false it has to be
            // the right edge.
            const EdgeBound& edge = touchUpBound     ? topBound
                                    : touchDownBound ? downBound
                                    : touchLeftBound ? leftBound
                                                     : rightBound;
            return edge.CalculateDirectionForBot(towards);
        }
        default: {
            // Three edges at once take the first pair that matches, so up, left and right give the
            // top left corner. Two opposite edges match no pair and end there as well.
            const Corner& corner = touchUpBound && touchLeftBound      ? game.topLeftCorner
                                   : touchUpBound && touchRightBound   ? game.topRightCorner
                                   : touchDownBound && touchLeftBound  ? game.bottomLeftCorner
                                   : touchDownBound && touchRightBound ? game.bottomRightCorner
                                                                       : game.topLeftCorner;
            return corner.CalculateDirectionForBot(towards);
        }
    }
}

void ZombieBotController::UpdateTargetPoint(const Object& zombie) {
    wandering.Stop();
    // A stopped routine can no longer clear its own two flags, so that is done here.
    isIdle = false;
    isChoosingNextTarget = false;
    HeadFor(GetTargetPointInDirection(EscapeDirection(zombie)));
}

Vec3 ZombieBotController::ChooseNextTarget(const Object& first, const Object& second) {
    const Vec3 a = Flat(Position() - first.Position());
    const Vec3 b = Flat(Position() - second.Position());
    // The two perpendiculars to each zombie's line cut the ground around the bot into four areas.
    // With zombies at 30 and 60 degrees from forward, the cuts fall at 120, 300, 150 and 330.
    separeteVectors = {MathHelper::RotateVector(a, -90), MathHelper::RotateVector(a, 90),
                       MathHelper::RotateVector(b, -90), MathHelper::RotateVector(b, 90)};
    // Area k runs from vector k to the next, so the vectors have to be in order around the circle.
    // The example sorts to 120, 150, 300, 330, and the fourth area wraps from 330 back to 120.
    std::ranges::sort(separeteVectors, {},
                      [](Vec3 way) { return MathHelper::ConvertAngleToPositive(SignedAngle(kForward, way)); });
    for (int k = 0; k < 4; ++k)
        quaterAreas.at(k) = {separeteVectors.at(k), separeteVectors.at((k + 1) % 4), Position()};

    // A zombie that no area takes in leaves its index at 0. If two areas share it, the later one
    // counts.
    int w = 0;
    int s = 0;
    for (int k = 0; k < 4; ++k) {
        if (quaterAreas.at(k).IsPointInsideArea(first.Position())) w = k;
        if (quaterAreas.at(k).IsPointInsideArea(second.Position())) s = k;
    }
    int chosen = 0;
    // Both zombies in one area means that the way out is the area across. In the example both lie
    // in area 3, so the bot takes area 1, from 150 to 300 degrees.
    if (w == s) {
        chosen = w + 2 < 4 ? w + 2 : w - 2;
    } else {
        const bool firstHalf = Random::Value() < 0.5f;
        // Zombies on opposite sides leave the two areas between them. At 0 and 150 degrees the
        // cuts are 60, 90, 240 and 270, the zombies lie in areas 3 and 1, and chance picks area 0
        // or 2.
        chosen = w % 2 == 1 ? (firstHalf ? 2 : 0) : (firstHalf ? 1 : 3);
    }
    const QuaterArea& area = quaterAreas.at(chosen);
    const Vec3 way = MathHelper::RotateVector(area.startVector, Random::Range(0.f, area.angle));
    const Vec3 destination = GetTargetPointInDirection(way);
    wandering.Stop();
    isIdle = false;
    isChoosingNextTarget = false;
    HeadFor(destination);
    return destination;
}

void ZombieBotController::DetectObject(Object& other) {
    if (!IsServer() || currZombieBotState == ZombieBotState::TREE || ManualControl) return;
    const std::string& tag = other.tag;
    if (tag == Tags::TAG_LEFT_BOUND) touchLeftBound = true;
    if (tag == Tags::TAG_RIGHT_BOUND) touchRightBound = true;
    if (tag == Tags::TAG_UP_BOUND) touchUpBound = true;
    if (tag == Tags::TAG_DOWN_BOUND) touchDownBound = true;
    if (tag != Tags::TAG_ZOMBIE || zombiePlayerController->IsZombie() || !enableBotAI) return;

    Object& zombie = BodyOwner(other);
    if (&zombie == &Self()) return;
    if (std::ranges::find(listZombieChasing, Ref<Object>(zombie)) == listZombieChasing.end())
        listZombieChasing.push_back(zombie);
    // The first zombie starts the flight, another one during it makes the bot look for a way
    // between the two, and the same one again changes nothing.
    if (currZombieBotState != ZombieBotState::FLEEING) {
        zombieChasing = zombie;
        currZombieBotState = ZombieBotState::FLEEING;
        UpdateTargetPoint(zombie);
    } else if (zombieChasing && zombieChasing != &zombie) {
        ChooseNextTarget(*zombieChasing, zombie);
        // The way out needs the old zombieChasing, so the nearest takes its place only afterwards,
        // for Flee's next turn.
        UpdateZombieChasing();
    }
}

// It has none of DetectObject's early returns: an edge left behind while the bot is a tree must
// still be cleared, or its next flight would follow a wall it no longer touches.
void ZombieBotController::UnDetectObject(Object& other) {
    const std::string& tag = other.tag;
    if (tag == Tags::TAG_LEFT_BOUND) touchLeftBound = false;
    if (tag == Tags::TAG_RIGHT_BOUND) touchRightBound = false;
    if (tag == Tags::TAG_UP_BOUND) touchUpBound = false;
    if (tag == Tags::TAG_DOWN_BOUND) touchDownBound = false;
    if (tag != Tags::TAG_ZOMBIE) return;
    Object& zombie = BodyOwner(other);
    // The one it runs from stays on its mind when it is out of sight.
    if (zombieChasing != &zombie) std::erase(listZombieChasing, Ref<Object>(zombie));
}

void ZombieBotController::UpdateZombieChasing() {
    // Empty references go first, because the sort reads a position through each one that is left.
    std::erase_if(listZombieChasing, [](const auto& zombie) { return !zombie; });
    if (listZombieChasing.empty()) return;
    std::ranges::sort(listZombieChasing, {},
                      [&](const auto& zombie) { return glm::distance(zombie->Position(), Position()); });
    zombieChasing = listZombieChasing.front();
}

// Only when the participant takes it: one that is blinking stays as it was.
void ZombieBotController::BotTransformTree() {
    if (!IsServer() || !zombiePlayerController->CanTransformTree() || !enableBotAI) return;
    if (!zombiePlayerController->BecomeTree()) return;
    wandering.Stop();
    isIdle = false;
    // In this state OnUpdate does nothing and DetectObject ignores whatever comes near, until
    // EndTransformTree.
    currZombieBotState = ZombieBotState::TREE;
    characterController->SetEnabled(true);
}

void ZombieBotController::EndTransformTree() {
    currZombieBotState = ZombieBotState::IDLE;
    // BotTransformTree may have stopped the routine in mid-pause with this flag still set, and
    // Wander would then pick no new point.
    isChoosingNextTarget = false;
    listZombieChasing.clear();
    zombieChasing = nullptr;
    Invoke(0.1, [this] {
        characterController->SetEnabled(false);
        if (const auto mover = GetComponent<MoveByJoyStick>()) mover->SetEnabled(false);
    });
}

Routine ZombieBotController::IEBecomeZombie() {
    wandering.Stop();
    currZombieBotState = ZombieBotState::IDLE;
    zombieChasing = nullptr;
    listZombieChasing.clear();
    isIdle = true;
    // The speed is replaced here, not multiplied, so the human's speed factor does not carry over
    // from before.
    navMeshAgent->speed = zombieGameController->zombieGameConfig.zombieSpeed;
    zombieCollider->SetEnabled(true);
    playerCollider->SetEnabled(false);
    HeadFor(Position());
    co_await Seconds(1);
    isIdle = false;
    isChoosingNextTarget = false;
    // A failed hunt starts no walk from IDLE, since GoIdle returns at once there, so the walk is
    // started here.
    if (!ChasingTargetIfAvailable()) ChooseNextTargetPaetron();
}

void ZombieBotController::HitBridgeTrigger(int /*type*/) {
    if (!enableBotAI || currZombieBotState == ZombieBotState::TREE || IsOnBridge()) return;
    if (zombieGameController->zombieSpawner->IsZombieOnBridge()) {
        Log::Info("Co zombie o bridge, chay cho khac");
        return;
    }
    // Waypoint 1 leads onto the bridge; Flee picks between 0 and 2 once the bot stands on it.
    if (listWayPointOnBridge.size() >= 2) SetCustomTargetPoint(listWayPointOnBridge.at(1)->Position());
}

// It only searches, whatever its name says; ChasingTargetIfAvailable does the chasing. The nearest
// within kHuntRange wins, and at equal distances the first one found stays.
Ref<ZombiePlayerController> ZombieBotController::FindAndChaseNewTarget() const {
    Ref<ZombiePlayerController> nearest;
    float best = kHuntRange;
    for (const auto& other : gameController->roomController->Participants<ZombiePlayerController>()) {
        if (other->isPlayerFinish || other->IsTree() || other == zombiePlayerController) continue;
        const float distance = glm::distance(other->Position(), Position());
        if (distance < best) {
            best = distance;
            nearest = other;
        }
    }
    return nearest;
}

bool ZombieBotController::ChasingTargetIfAvailable() {
    const auto target = FindAndChaseNewTarget();
    if (!target) {
        GoIdle();
        return false;
    }
    wandering.Stop();
    isIdle = false;
    isChoosingNextTarget = false;
    currZombieBotState = ZombieBotState::CHASING_PLAYER;
    targetPlayer = target;
    HeadFor(target->Position());
    target->RegisterZombieChasing(this);
    return true;
}

// With somebody else about it keeps hunting, and takes them up at its next turn.
void ZombieBotController::LooseTarget() {
    // The registration is withdrawn while the reference still leads to the target.
    if (targetPlayer) targetPlayer->UnRegisterZombieChasing(this);
    targetPlayer = nullptr;
    // If there is other prey, the state stays CHASING_PLAYER without a target. ChaseAsZombie then
    // goes idle at its next update, and Wander hunts again after that walk.
    if (!FindAndChaseNewTarget()) GoIdle();
}

}  // namespace game::modes::zombie
