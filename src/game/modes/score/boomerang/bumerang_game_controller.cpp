/*
 * Reads the tuning of the match and, on the server, sends pillars into the lanes. The game
 * controller loads the config when it starts and gives the match length to the clock; the spawner
 * copies the intervals from it when the session starts. A lane's record keeps its pillars walking
 * one way: EntryOf counts a pillar in, and the pillar's destroy event counts it out through
 * PillarDestroy, which frees the lane at zero.
 */
#include "game/modes/score/boomerang/bumerang_game_controller.h"

#include "game/data/analytics/core_analytic.h"
#include "game/modes/score/boomerang/bumerang_ui_controller.h"
#include "game/modes/score/boomerang/target_monster.h"

namespace game::modes::boomerang {

void BumerangGameController::OnStart() {
    BaseGameController::OnStart();
    bumerangGameConfig = BumerangGameConfig::Load();
    bumerangUIController = uiController.As<BumerangGameUIController>();
    if (bumerangUIController) bumerangUIController->countdownClock->gameTime = bumerangGameConfig.gameTime;
}

void BumerangGameController::GameSessionStart() {
    BaseGameController::GameSessionStart();
    // The exchange returns the old value, so the event is logged at the first start only.
    if (!std::exchange(_isTrueStart, true)) CoreAnalytic::LogEvent("boomerang_start");
}

void TargetSpawner::GameSessionStart() {
    BaseGameControllerObserverNetwork::GameSessionStart();
    isPlaying = true;
    const BumerangGameConfig& config = BumerangGameController::Instance()->bumerangGameConfig;
    minSpawnInterval = config.minSpawnInterval;
    maxSpawnInterval = config.maxSpawnInterval;
}

void TargetSpawner::GameSessionEnd() {
    BaseGameControllerObserverNetwork::GameSessionEnd();
    isPlaying = false;
}

// The first pillar comes in the first frame of the session.
void TargetSpawner::OnUpdate() {
    if (!isPlaying || !IsServer() || NUM_LINE <= 0) return;
    timeCounter += Time::Delta();
    if (timeCounter < currSpawnInterval) return;
    SpawnPillar();
    timeCounter = 0;
    currSpawnInterval = Random::Range(minSpawnInterval, maxSpawnInterval);
}

Vec3 TargetSpawner::EntryOf(int lane) {
    // A lane without a record throws here, so lineStatusArray needs at least NUM_LINE entries.
    LineStatusInfo& line = lineStatusArray.at(lane);
    ++line.numPillarInLine;
    if (line.lineStatus == LineStatus::EMPTY) {
        line.lineStatus = Random::Value() > 0.5f ? LineStatus::MOVE_RIGHT : LineStatus::MOVE_LEFT;
    }
    const float side = line.lineStatus == LineStatus::MOVE_RIGHT ? 0.5f : -0.5f;
    // With a width of 20, a height of 10 and lanes 2 apart, lane 1 lies at spawnArea.y - 3 and is
    // entered at x = 10 or -10.
    return {spawnArea.width * side, 0,
            spawnArea.y + DISTANCE_BETWEEN_LINE * static_cast<float>(lane) - spawnArea.height * 0.5f};
}

TargetMonster& TargetSpawner::SpawnPillar() {
    const int lane = Random::Range(0, NUM_LINE);
    const Vec3 entry = EntryOf(lane);
    auto& pillar = Instantiate(pillarTemplate, {.position = entry, .rotation = kNoRotation}).Require<TargetMonster>();
    pillar.LineIndex = lane;
    pillar.OnPillarDestroy.Subscribe(this, &TargetSpawner::PillarDestroy);

    // The upper end of a whole-number range is left out, hence the + 1.
    const int parts = Random::Range(TargetMonster::MIN_NUM_PART, TargetMonster::MAX_NUM_PART + 1);
    pillar.numPart = parts;
    pillar.bombIndex = pillar.GetRandomBombIndex(parts);
    pillar.moveSpeed = Random::Range(pillar.minMoveSpeed, pillar.maxMoveSpeed);
    pillar.isMoving = true;
    // It walks away from the side it entered at.
    pillar.isMoveRight = entry.x <= 0;
    // Spawned last, once its lane, parts, bomb, speed and direction are set.
    NetworkServer::Instance().Spawn(pillar.Self());
    return pillar;
}

void TargetSpawner::PillarDestroy(int lane) {
    if (lane < 0 || lane >= std::ssize(lineStatusArray)) return;
    LineStatusInfo& line = lineStatusArray[lane];
    // Held at zero: a count gone negative would not come back to exactly zero when the lane
    // clears, and the lane would keep its side.
    line.numPillarInLine = std::max(0, line.numPillarInLine - 1);
    if (line.numPillarInLine == 0) line.lineStatus = LineStatus::EMPTY;
}

}  // namespace game::modes::boomerang
