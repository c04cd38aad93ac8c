// Boomerang targets: the participants stand in a row and throw at pillars that walk across the field in lanes. A ball
// knocked off is worth 1, the rabbit on top 3, a bomb -1; whoever has most when the clock runs out wins.
#pragma once

#include "game/core/match/base_game_controller.h"
#include "game/core/match/base_room_controller.h"
#include "game/core/match/observers.h"
#include "game/modes/score/boomerang/bumerang_game_config.h"

namespace game::modes::boomerang {

class BumerangGameUIController;
class TargetMonster;

class BumerangGameController : public BaseGameController {
public:
    static Ref<BumerangGameController> Instance() {
        return GlobalGameManager::GetGameController<BumerangGameController>();
    }

    Ref<BumerangGameUIController> bumerangUIController;
    BumerangGameConfig bumerangGameConfig;  // read when it starts

    void GameSessionStart() override;

protected:
    void OnStart() override;

private:
    bool _isTrueStart = false;
};

class BumerangRoomController : public BaseRoomController {};

enum class LineStatus { EMPTY, MOVE_LEFT, MOVE_RIGHT };  // pillars enter at the lane's -x end, or its +x end

// On the ground: x and width along x, y and height along z.
struct SpawnArea {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct LineStatusInfo {
    LineStatus lineStatus = LineStatus::EMPTY;
    int numPillarInLine = 0;
};

// Sends pillars along the lanes, on the server, from the first frame of the session to its end. All the pillars of a
// lane walk the same way while any of them is on the field; an empty lane draws its side again.
class TargetSpawner : public BaseGameControllerObserverNetwork {
public:
    Template pillarTemplate;
    SpawnArea spawnArea;  // lanes run along x
    int NUM_LINE = 0;
    float DISTANCE_BETWEEN_LINE = 0;
    std::vector<LineStatusInfo> lineStatusArray;  // one for each lane

    bool isPlaying = false;
    float minSpawnInterval = 0;
    float maxSpawnInterval = 0;
    float currSpawnInterval = 0;  // before the next pillar
    float timeCounter = 0;        // seconds since the last one

    void GameSessionStart() override;
    void GameSessionEnd() override;
    void PillarDestroy(int lane);
    TargetMonster& SpawnPillar();

private:
    void OnUpdate() override;
    // Where a pillar enters the lane, whose side is drawn when it is empty.
    Vec3 EntryOf(int lane);
};

}  // namespace game::modes::boomerang
