// Raises the zombies that nobody plays, at the spawn areas, faster once six are up.
#pragma once

#include "game/core/match/observers.h"
#include "game/modes/chase/zombie/zombie_game_config.h"

namespace game::modes::zombie {

class ZombieController;
class ZombieGameController;

// A polygon on the ground, its corners the child objects in order. Each of its triangles is as likely as the next,
// whatever its size.
class ComplexSpawnArea : public Component {
public:
    std::vector<int> indices;  // three corners for each triangle
    bool isDebugging = false;  // shows the polygon

    Vec3 GetRandomSpawnPosition() const;

protected:
    void OnCreate() override;

private:
    std::vector<Ref<Object>> spawnAreaPoints;
};

// Its rules act on the server alone.
class ZombieSpawner : public BaseGameControllerObserver {
public:
    static constexpr float START_BRIDGE_X = -4.5f;  // zombies west of this may be on the bridge
    int numZombieAtStart = 3;

    std::vector<Ref<ComplexSpawnArea>> spawnAreas;
    Template zombieTemplate;

    float timeCounter = 0;
    float MAX_ZOMBIE = 0;
    float currNumZombie = 0;
    bool isSpawning = false;
    float zombieSpawnInterval = 0;
    std::vector<Ref<ZombieController>> listZombie;  // in the order they rose

    void GameSessionStart() override;
    void GameSessionEnd() override { isSpawning = false; }
    void SpawnZombie();
    Vec3 GetRandomSpawnPosition() const;
    bool IsZombieOnBridge() const;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    bool IsServer() const;

    Ref<ZombieGameController> gameController;
    ZombieGameConfig gameConfig;
};

}  // namespace game::modes::zombie
