/*
 * Draws landing points for a batch of gems on the server, shares them with the other devices and
 * flies each gem to its point along an arc. One list of points goes both to the RPC and to the
 * server's own routine, so the copies land in the same places although each device draws its own
 * arc heights. A gem's collider and isCanGet stay off until it lands, so it can't be picked up in
 * flight. A timer then calls the bots to the gems.
 */
#include "game/modes/score/gem_hunter/box_spawn_gem_controller.h"

#include "game/core/match/game.h"
#include "game/modes/score/gem_hunter/base_player_gem_hunter_controller.h"
#include "game/modes/score/gem_hunter/gem_hunter_game_manager.h"
#include "game/modes/score/gem_hunter/presentation.h"
#include "platform/physics/queries.h"

namespace game::modes::gem_hunter {
namespace {

constexpr float kMarkerReach = 20;  // how far up a spot looks for the marker over it
constexpr int kGemsAFrame = 10;

}  // namespace

void GemController::OnCreate() {
    isCanGet = false;
    if (auto collider = GetComponent<Collider>()) collider->SetEnabled(false);
}

void GemController::Move(Vec3 landing) {
    const float distance = glm::distance(Self().Position(), landing);
    // Far throws rise higher: over 20 units the arc is 5 to 7 units high.
    arcHeight = Random::Range(3.f, 5.f) + distance / 10;
    speed = distance * kThrowPace;
    Fly(landing, kThrowPace);
}

void GemController::Move2(Vec3 landing) {
    arcHeight = Random::Range(2.5f, 3.5f);
    speed = kDropSpeed;
    const float distance = glm::distance(Self().Position(), landing);
    // Progress runs from 0 to 1, so the speed is divided by the distance: 4 units at 8 a second
    // give 2, a drop of half a second. A landing at the start itself would divide by zero, so it
    // gets a scale that finishes within any frame of a millisecond or more.
    Fly(landing, distance > 1e-3f ? kDropSpeed / distance : 1000);
}

void GemController::Fly(Vec3 landing, float stepScale) {
    _startPosition = Self().Position();
    target = landing;
    _stepScale = stepScale;
    _progress = 0;
    canUpdate = true;
}

void GemController::OnUpdate() {
    if (!canUpdate) return;
    // The cap at 1 makes the last position exactly the target, however long the frame was.
    _progress = std::min(_progress + Time::Delta() * _stepScale, 1.f);
    const float p = _progress;
    Vec3 at = _startPosition + (target - _startPosition) * p;
    // A parabola added to the straight line: nothing at either end, three quarters of arcHeight at
    // p = 0.25 and all of it at 0.5.
    at.y += arcHeight * (1 - 4 * (p - 0.5f) * (p - 0.5f));
    Self().SetPosition(at);
    if (p >= 1) Land();
}

void GemController::Land() {
    canUpdate = false;
    if (auto collider = GetComponent<Collider>()) collider->SetEnabled(true);
    isCanGet = true;
    if (vfxShadown) vfxShadown->Show();
    if (vfxSpake) vfxSpake->Show();
}

void GemController::OnTriggerEnter(Collider& other) {
    if (!isCanGet || !other.HasTag(GameTags::PLAYER_TAG)) return;
    const auto hunter = other.Self().GetComponent<BasePlayerGemHunterController>();
    if (!hunter || !hunter->isAlive) return;
    // Cleared first, so that a second touch arriving before the object is gone can't count the
    // same gem again.
    isCanGet = false;
    Self().Destroy();
    hunter->CollectGem();
}

void BoxSpawnGemController::SpawnGem(int count, Vec3 position, bool isBox) {
    if (!IsServer()) return;
    std::vector<Vec3> points;
    for (int gem = 0; gem < count; ++gem) {
        Vec3 point{0};
        for (int draw = 0; draw < kMostDraws; ++draw) {
            point = isBox ? GetPosSpawnRandom() : GetPosSpawnRandom2(position);
            // The comparison is exact, which matters mostly for the box's whole-number grid. When
            // the draws run out the last point is kept, even a duplicate, so the list still holds
            // `count` points.
            if (std::ranges::find(points, point) == points.end()) break;
        }
        points.push_back(point);
    }
    if (isBox) {
        RpcAnimSpawn();
        RpcSpawnGem(Self().Position(), points, true);
        StartRoutine(SpawnGem(Self().Position(), points, true));
        // With the wait inside OnAnimSpawm, the bots are called 0.35 + 0.75 = 1.1 seconds after a
        // box throw, against 0.75 after a fallen hunter's drop.
        Invoke(0.35, [this] { OnAnimSpawm(); });
    } else {
        RpcSpawnGem(position, points, false);
        StartRoutine(SpawnGem(position, points, false));
        Invoke(0.75, [] {
            if (const auto game = GemHunterGameManager::Instance()) game->CallBotCollectGem(false);
        });
    }
}

bool BoxSpawnGemController::IsFloor(Vec3 point) const {
    // The ray goes up, not down: allowed ground has a collider of layerSpawn overhead, and a point
    // with nothing above it is refused.
    return Physics::Raycast(point, kUp, kMarkerReach, layerSpawn).has_value();
}

Vec3 BoxSpawnGemController::GetPosSpawnRandom() {
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const int x = Random::Range(-16, 16);
        const int z = Random::Range(-16, 16);
        const Vec3 point(static_cast<float>(x), 0, static_cast<float>(z));
        if (IsFloor(point)) return point;
    }
    const Vec3 start = ThrowStart();
    return {start.x, 0, start.z};
}

Vec3 BoxSpawnGemController::GetPosSpawnRandom2(Vec3 position) {
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const float dx = Random::Range(-distanceSpawn, distanceSpawn);
        const float dz = Random::Range(-distanceSpawn, distanceSpawn);
        const Vec3 point(position.x + dx, 0, position.z + dz);
        if (IsFloor(point)) return point;
    }
    // After the last miss the gem lands below the hunter's own position without a floor check, so
    // the search always ends.
    return {position.x, 0, position.z};
}

void BoxSpawnGemController::AnimSpawn() const {
    if (animator) animator->SetTrigger("spawn");
    if (const auto audio = PlayerGemhunterAudio::Instance()) audio->PlayCatSpawnGemSound();
}

void BoxSpawnGemController::OnAnimSpawm() {
    Invoke(0.75, [] {
        if (const auto game = GemHunterGameManager::Instance()) game->CallBotCollectGem(true);
    });
}

// The points are taken by value because the routine outlives its caller; a reference could dangle
// after the first co_await.
Routine BoxSpawnGemController::SpawnGem(Vec3 poss, std::vector<Vec3> listPoint, bool isCat) {
    if (isCat) co_await RealSeconds(0.15);
    // The box's offset repeats the one in ThrowStart, so the two must change together.
    const Vec3 start = poss + (isCat ? Vec3(0, -2.5f, 2) : Vec3(0, -1.5f, 0));
    int made = 0;
    for (const Vec3& point : listPoint) {
        // Tested for each gem, since the parent may disappear while the routine waits between
        // frames.
        if (!gemParent) co_return;
        Object& gemObject = Instantiate(gem, {.parent = gemParent, .position = start, .rotation = kNoRotation});
        auto& flight = gemObject.Require<GemController>();
        isCat ? flight.Move(point) : flight.Move2(point);
        // Big batches are spread over frames: 25 gems come as 10, 10 and 5, while 9 come at once.
        if (listPoint.size() >= kGemsAFrame && ++made % kGemsAFrame == 0) co_await EndOfFrame();
    }
}

}  // namespace game::modes::gem_hunter
