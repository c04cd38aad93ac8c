/*
 * Moves the umbrellas, fire balls, bars and fish and passes on the racers they touch. An umbrella
 * loops through its routines, from Decide to a turn, to a hop and back to Decide; a ball asks for
 * its next point on arrival; bars and fish go by a timer in OnUpdate. The clients run the same
 * motion code but choose nothing. Umbrella and ball touches go through HitOnServer, bar and fish
 * touches through HitHere.
 */
#include "game/modes/chase/obstacle_race/obstacles.h"

#include "game/core/audio/sound_manager.h"
#include "game/modes/chase/obstacle_race/bots/monster_game_bot_controller.h"
#include "game/modes/chase/obstacle_race/monster_player_controller.h"
#include "platform/physics/queries.h"

namespace game::modes::obstacle_race {
namespace {

using enum UmbrelaDirection;

// The racer behind a collider, when it is one.
Ref<MonsterPlayerController> RunnerIn(const Collider& other) {
    const Object& visitor = other.Self();
    if (visitor.tag != GameTags::PLAYER_TAG && visitor.tag != GameTags::BOT_TAG) return nullptr;
    return visitor.GetComponent<MonsterPlayerController>();
}

// For what each device judges against its own racers: a person on its phone, a bot on the server.
void HitHere(MonsterPlayerController& runner, MonsterGameTrapEnum kind) {
    // The trigger can fire on several devices for one touch, and without this test each of them
    // would report it.
    if (!runner.IsControlledHere()) return;
    Log::Info("{} touched a {}", runner.playerName.Get(), EnumName(kind));
    if (const auto bot = runner.botController.As<MonsterGameBotController>()) return bot->HitByTrap();
    runner.ReportHit(kind);
}

// For what the server judges, for everybody.
void HitOnServer(const Collider& other, MonsterGameTrapEnum kind) {
    if (!NetworkServer::Active()) return;
    if (const auto runner = RunnerIn(other)) {
        Log::Info("{} touched a {}", runner->playerName.Get(), EnumName(kind));
        runner->ServerHit(kind);
    }
}

float Yaw(const Object& object) {
    return EulerAngles(object.Rotation()).y;
}

}  // namespace

Vec3 WorldDirection(UmbrelaDirection direction) {
    // Indexed by the enum's value, so the order must stay LEFT, RIGHT, UP, DOWN. UP is +z along
    // the ground, not height.
    static constexpr std::array<Vec3, 4> kWays{-kRight, kRight, kForward, -kForward};
    return kWays.at(static_cast<std::size_t>(direction));
}

void MonsterUmbrella::OnCreate() {
    const Vec3 a = topLeftPath->Position(), b = bottomRightPath->Position();
    boxCentre = (a + b) / 2.f;
    // The box is half a unit high either way, so the umbrella must stand near the mean height of
    // the two corners, or CanMove refuses every direction.
    boxHalfSize = {std::abs(a.x - b.x) / 2, 0.5f, std::abs(a.z - b.z) / 2};
    originY = Position().y;
}

void MonsterUmbrella::OnStartServer() {
    Invoke(1.5f, [this] { Decide(); });
}

bool MonsterUmbrella::CanMove(UmbrelaDirection direction) const {
    const Vec3 way = WorldDirection(direction);
    // Taken relative to the box's centre, so one comparison covers both sides. With a half width
    // of 4, a hop of 2 to the right from x = 3 lands at 5 and is refused.
    const Vec3 landing = Position() + way * distanceJump - boxCentre;
    const bool isInside = std::abs(landing.x) <= boxHalfSize.x && std::abs(landing.y) <= boxHalfSize.y &&
                          std::abs(landing.z) <= boxHalfSize.z;
    const Vec3 origin = rayOrigin ? rayOrigin->Position() : Position();
    return isInside && !Physics::Raycast(origin, way, distanceJump, wallLayerMask);
}

UmbrelaDirection MonsterUmbrella::ChooseDirection() const {
    const UmbrelaDirection facing = currDirection;
    const bool canKeepOn = CanMove(facing);
    // An open way ahead is kept half the time. Otherwise it draws evenly among the open sides, and
    // turns back when neither is open, even if the way ahead was.
    if (Random::Value() < 0.5f && canKeepOn) return facing;

    const bool isUpright = facing == UP || facing == DOWN;
    std::vector<UmbrelaDirection> candidates;
    for (const UmbrelaDirection way : isUpright ? std::array{RIGHT, LEFT} : std::array{UP, DOWN}) {
        if (CanMove(way)) candidates.push_back(way);
    }
    if (!candidates.empty()) return candidates.at(Random::Range(0, static_cast<int>(candidates.size())));
    static constexpr std::array kReverse{RIGHT, LEFT, DOWN, UP};
    return kReverse.at(static_cast<std::size_t>(facing));
}

void MonsterUmbrella::Decide() {
    currDirection = ChooseDirection();
    RpcRotateToMoveDirection(Position(), Self().Rotation(), currDirection);
    moving = StartRoutine(IERotate(true));
}

void MonsterUmbrella::ReplayTurn(Vec3 position, Quat rotation, UmbrelaDirection direction) {
    moving.Stop();
    Self().SetPosition(position);
    Self().SetRotation(rotation);
    // IERotate reads its target yaw from currDirection, so it is set from the call rather than
    // left to the synced value's own arrival.
    currDirection = direction;
    moving = StartRoutine(IERotate(false));
}

void MonsterUmbrella::ReplayHop(Vec3 position, Quat rotation) {
    moving.Stop();
    Self().SetPosition(position);
    Self().SetRotation(rotation);
    moving = StartRoutine(IEJump(false));
}

// Angle by angle and never wrapped: from 270 to 0 it turns the long way round, as the umbrella always has.
Routine MonsterUmbrella::IERotate(bool thenHop) {
    static constexpr std::array<float, 4> kYaws{270, 90, 0, 180};
    const Vec3 start = EulerAngles(Self().Rotation());
    const Vec3 target{0, kYaws.at(static_cast<std::size_t>(currDirection.Get())), 0};
    for (float t = 0; t < timeRotate; co_await NextFrame()) {
        t += Time::Delta();
        Self().SetRotation(Euler(start + (target - start) * std::clamp(t / timeRotate, 0.f, 1.f)));
    }
    Self().SetRotation(Euler(target));
    co_await Seconds(jumpDelay);
    // A client stops here and waits for RpcJump; the server's routine goes on to the hop.
    if (!thenHop) co_return;
    RpcJump(Position(), Self().Rotation());
    moving = StartRoutine(IEJump(true));
}

Routine MonsterUmbrella::IEJump(bool thenDecide) {
    if (animator) animator->Restart("Jump");
    const Vec3 start = Position();
    const Vec3 way = Flat(Self().Forward());
    for (float t = 0; t < timeJump; co_await NextFrame()) {
        t += Time::Delta();
        const float f = t / timeJump;
        // The last frame can overshoot, so the share is capped at 1 and a hop covers exactly
        // distanceJump, which keeps the umbrella on its grid. Height counts from originY, so no
        // error builds up over many hops. With the defaults, 0.25 s into the hop it is 1 unit
        // along and 1 up.
        const Vec3 across = start + way * (distanceJump * std::min(f, 1.f));
        Self().SetPosition({across.x, originY + jumpAnimationCurve.Evaluate(f) * heightJump, across.z});
    }
    co_await Seconds(timeDelay);
    if (thenDecide) Decide();
}

void MonsterUmbrella::OnTriggerEnter(Collider& other) {
    HitOnServer(other, MonsterGameTrapEnum::UmbrellaTrap);
}

void MonsterFireBall::GameSessionStart() {
    BaseGameControllerObserverNetwork::GameSessionStart();
    if (IsServer()) DecideNextMove();
}

bool MonsterFireBall::DecideNextMove() {
    const auto& points = movementPath->listPointInPath;
    const int count = static_cast<int>(points.size());
    if (count < 2) {
        Log::Error("The fire ball {} needs a path of two points at least", Self().name);
        return false;
    }
    // A start index outside the path is pulled in before use. isMovingUp means toward the lower
    // indices: on three points the index runs 0, 1, 2, 1, 0, 1, turning at the ends.
    currPointIndex = std::clamp(currPointIndex, 0, count - 1);
    if (isMovingUp) {
        if (currPointIndex == 0) {
            isMovingUp = false;
            currPointIndex = 1;
        } else {
            --currPointIndex;
        }
    } else if (currPointIndex == count - 1) {
        isMovingUp = true;
        --currPointIndex;
    } else {
        ++currPointIndex;
    }
    const Vec3 point = points[currPointIndex]->Position();
    currTargetPos = {point.x, Position().y, point.z};
    targetRotation = LookRotation(currTargetPos - Position());
    isRotating = true;
    RpcDecideNextMove(Position(), Self().Rotation(), currTargetPos, targetRotation);
    return true;
}

void MonsterFireBall::Replay(Vec3 position, Quat rotation, Vec3 target, Quat turnTo) {
    // OnUpdate does nothing until this is set, and the first move may arrive before this client's
    // own session start.
    isGameSessionRunning = true;
    Self().SetPosition(position);
    Self().SetRotation(rotation);
    currTargetPos = target;
    targetRotation = turnTo;
    isRotating = true;
}

// Only the distance along z counts, so a ball that is level with its point has arrived.
void MonsterFireBall::OnUpdate() {
    if (!isGameSessionRunning) return;
    if (isRotating) {
        Self().SetRotation(RotateTowards(Self().Rotation(), targetRotation, rotateSpeed * Time::Delta()));
        if (Angle(Self().Rotation(), targetRotation) < rotationToleranceToTarget) {
            Self().SetRotation(targetRotation);
            isRotating = false;
        }
        return;
    }
    Self().SetPosition(MoveTowards(Position(), currTargetPos, moveSpeed * Time::Delta()));
    if (IsServer() && std::abs(Position().z - currTargetPos.z) < distanceToleranceToTarget) DecideNextMove();
}

void MonsterFireBall::OnTriggerEnter(Collider& other) {
    HitOnServer(other, MonsterGameTrapEnum::FireballTrap);
}

// Clockwise from 0 gives 90, 180, 270, 360, then 90 again; counter-clockwise gives 270, 180, 90,
// 0, then 270. For a clockwise bar, dangerRotations must therefore say 360 where it means the full
// turn.
float RotateTrap::NextTarget(RotateDirection direction, float current) {
    if (direction == RotateDirection::CLOCK_WISE) return current == 0 || current == 360 ? 90 : current + 90;
    return current == 0 ? 270 : current - 90;
}

void RotateTrap::OnUpdate() {
    if (!IsServer() || !isGameSessionRunning) return;
    timeCounter += Time::Delta();
    if (timeCounter < rotateInterval) return;
    // Time keeps counting during the turn, so with the defaults 1 s of turning leaves 1.5 s of
    // rest.
    timeCounter = 0;
    StartNextTurn();
}

void RotateTrap::StartNextTurn() {
    const float target = NextTarget(rotateDirection, currTargetYRotation);
    if (!IsClient()) RpcRotateToNextTarget(Position(), Self().Rotation(), target);
    TurnTo(target);
}

void RotateTrap::ReceiveTurn(Vec3 position, Quat rotation, float targetYaw) {
    if (!std::isfinite(targetYaw)) return;
    // A repeat of the turn in progress is dropped, or the bar would start it over.
    if (isRotating && targetYaw == currTargetYRotation) return Log::Info("Goi rpc multiple time");
    if (isRotating) {
        Self().SetPosition(position);
        Self().SetRotation(rotation);
    }
    TurnTo(targetYaw);
}

void RotateTrap::TurnTo(float targetYaw) {
    turning.Stop();
    currTargetYRotation = targetYaw;
    // Exact comparison works because the targets are whole quarter turns. The flag describes where
    // the bar is heading, from the moment it sets off.
    isDanger = std::ranges::count(dangerRotations, targetYaw) > 0;
    float startYaw = std::fmod(Yaw(Self()) + 360, 360.f);
    // A reading of one end of the circle is taken as the other when that is the way it turns.
    if (rotateDirection == RotateDirection::CLOCK_WISE && startYaw >= 359.5f) startYaw = 0;
    // From 0 to 270 the bar would sweep three quarters forward; from 360 it goes back one quarter.
    // Clockwise mirrors this: a reading of 359.8 on the way to 90 becomes 0.
    if (rotateDirection == RotateDirection::COUNTER_CLOCK_WISE && startYaw < 0.5f) startYaw = 360;
    turning = StartRoutine(IERotate(startYaw, targetYaw));
}

Routine RotateTrap::IERotate(float startYaw, float targetYaw) {
    isRotating = true;
    for (float c = 0; c < timeRotate; co_await NextFrame()) {
        c += Time::Delta();
        // The default curve overshoots to 1.08 at 0.6 of the time. The clamp cuts that off, so the
        // bar stops at its target instead of swinging past.
        const float eased = std::clamp(rotateCurve.Evaluate(c / timeRotate), 0.f, 1.f);
        Self().SetRotation(Euler({0, Lerp(startYaw, targetYaw, eased), 0}));
    }
    isRotating = false;
}

void RotateTrap::OnTriggerEnter(Collider& other) {
    if (const auto runner = RunnerIn(other)) HitHere(*runner, MonsterGameTrapEnum::RotatingTrap);
}

void Fish::OnCreate() {
    PlaceOnCurve();
}

void Fish::Jump() {
    // A call during a leap is dropped, not queued. On a device that is both server and client, the
    // direct SpawnFish and the RPC both arrive, and the fish still leaps once.
    if (!isFlying) StartRoutine(IEJump());
}

Routine Fish::IEJump() {
    isFlying = true;
    if (NetworkClient::Active()) SoundManager::Instance().PlaySfx("modes/obstacle_race/fish_splash");
    // Starts from the end fishDirection picks, wherever the last leap stopped. For 1 the share
    // runs from 1 to 0, so a quarter into the leap it is 0.75.
    const float from = fishDirection != 0 ? 1 : 0;
    for (float c = 0; c < timeJump; co_await NextFrame()) {
        c += Time::Delta();
        currPercent = jumpSpeedCurve.Evaluate(Lerp(from, 1 - from, std::min(c / timeJump, 1.f)));
        PlaceOnCurve();
    }
    isFlying = false;
}

void Fish::PlaceOnCurve() {
    Self().SetPosition(fishMoveCurve->GetPoint(currPercent));
    const Vec3 heading = fishMoveCurve->GetDirection(currPercent) * (fishDirection != 0 ? -1.f : 1.f);
    if (heading != Vec3(0)) Self().Face(heading);
}

void Fish::OnTriggerEnter(Collider& other) {
    if (const auto runner = RunnerIn(other)) HitHere(*runner, MonsterGameTrapEnum::FishTrap);
}

void DeathBrigeControl::OnStartServer() {
    // Without this first draw the interval would be 0 and a fish would leap on the first running
    // update.
    spawnFishInterval = Random::Range(minSpawmInterval, maxSpawmInterval);
}

void DeathBrigeControl::OnUpdate() {
    if (!IsServer() || !isGameSessionRunning) return;
    counter += Time::Delta();
    if (counter < spawnFishInterval) return;
    SpawnFish(currFishIndex);
    RpcSpawnFish(currFishIndex);
    currFishIndex = 1 - currFishIndex;
    spawnFishInterval = Random::Range(minSpawmInterval, maxSpawmInterval);
    counter = 0;
}

void DeathBrigeControl::SpawnFish(int index) const {
    if (index < 0 || index >= std::ssize(fishes) || !fishes[index]) return Log::Warning("No fish {}", index);
    fishes[index]->Jump();
}

}  // namespace game::modes::obstacle_race
