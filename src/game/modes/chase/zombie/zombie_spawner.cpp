/*
 * Raises zombies on the server at random points inside polygonal areas. Each area cuts its outline
 * into triangles once at creation, and the spawner gathers the areas among its children. The
 * session start fetches the controller and settings, without which the update does nothing, and
 * raises the first batch; the update then adds one per interval until an attempt meets the cap.
 */
#include "game/modes/chase/zombie/zombie_spawner.h"

#include "game/foundation/math_helper.h"
#include "game/foundation/triangulator.h"
#include "game/modes/chase/zombie/zombie_controller.h"
#include "game/modes/chase/zombie/zombie_game_controller.h"
#include "platform/engine/visuals/shape.h"

namespace game::modes::zombie {

void ComplexSpawnArea::OnCreate() {
    std::vector<Vec2> outline;
    for (Object& point : Self().Children()) {
        spawnAreaPoints.push_back(point);
        // Height is dropped, as the outline lies flat on x and z. Both lists grow together, so an
        // index from the triangulator also finds its corner object.
        outline.emplace_back(point.LocalPosition().x, point.LocalPosition().z);
    }
    indices = Triangulator(std::move(outline)).Triangulate();
    if (indices.empty()) Log::Error("The spawn area {} has no triangle", Self().name);
    if (!isDebugging) return;
    std::vector<Vec3> vertices;
    vertices.reserve(spawnAreaPoints.size());
    for (const auto& point : spawnAreaPoints)
        vertices.emplace_back(point->LocalPosition().x, 0.5f, point->LocalPosition().z);
    Self().Add<Shape>().SetMesh(std::move(vertices), {indices.begin(), indices.end()});
}

Vec3 ComplexSpawnArea::GetRandomSpawnPosition() const {
    // Three indices make a triangle: with 12 of them the pick is 0 to 3, and triangle 2 reads
    // indices 6, 7 and 8.
    const int triangle = Random::Range(0, static_cast<int>(indices.size() / 3));
    const auto corner = [&](int k) { return spawnAreaPoints.at(indices.at(triangle * 3 + k))->Position(); };
    return MathHelper::GetPointInTriangle(corner(0), corner(1), corner(2));
}

void ZombieSpawner::OnCreate() {
    for (Object& child : Self().Children()) {
        if (const auto area = child.GetComponent<ComplexSpawnArea>()) spawnAreas.push_back(area);
    }
}

bool ZombieSpawner::IsServer() const {
    return gameController && gameController->IsServer();
}

void ZombieSpawner::GameSessionStart() {
    gameController = GlobalGameManager::GetGameController<ZombieGameController>();
    gameConfig = gameController->zombieGameConfig;
    if (!IsServer()) return;
    isSpawning = true;
    zombieSpawnInterval = gameConfig.spawnZombieInterval;
    MAX_ZOMBIE = static_cast<float>(gameConfig.maxZombie);
    for (int zombie = 0; zombie < numZombieAtStart; ++zombie) SpawnZombie();
}

void ZombieSpawner::OnUpdate() {
    if (!isSpawning || !IsServer()) return;
    timeCounter += Time::Delta();
    if (timeCounter > zombieSpawnInterval) SpawnZombie();
}

// The cap is tried at the attempt, so spawning ends at the first one after it is reached.
void ZombieSpawner::SpawnZombie() {
    // With no area it stops here too, before a position is drawn from an empty list.
    if (MAX_ZOMBIE <= currNumZombie || spawnAreas.empty()) {
        isSpawning = false;
        return;
    }
    timeCounter = 0;
    Object& zombie = NetworkServer::Instance().Spawn(zombieTemplate, {.position = GetRandomSpawnPosition()});
    auto& controller = zombie.Require<ZombieController>();
    controller.SetMoveSpeed(gameConfig.zombieSpeed);
    listZombie.push_back(controller);
    currNumZombie += 1;
    // Taken from the configured interval, not the current one, so later spawns do not halve it
    // again: 8 seconds become 4 and stay 4.
    if (currNumZombie >= 6) zombieSpawnInterval = gameConfig.spawnZombieInterval / 2;
}

Vec3 ZombieSpawner::GetRandomSpawnPosition() const {
    return spawnAreas.at(Random::Range(0, static_cast<int>(spawnAreas.size())))->GetRandomSpawnPosition();
}

bool ZombieSpawner::IsZombieOnBridge() const {
    return std::ranges::any_of(listZombie, [](const Ref<ZombieController>& zombie) {
        return zombie && zombie->Position().x <= START_BRIDGE_X && zombie->IsOnBridge();
    });
}

}  // namespace game::modes::zombie
