// Box stealing: every participant gets a house, presents appear round the middle, and whoever has stored the most when
// the clock runs out wins.
#pragma once

#include "game/core/clocks/count_down_clock_controller.h"
#include "game/core/hud/base_ui_controller.h"
#include "game/core/match/base_room_controller.h"
#include "game/modes/score/box_stealing/boxes.h"
#include "game/modes/score/box_stealing/score_boxes.h"
#include "platform/engine/visuals/virtual_camera.h"
#include "platform/ui/stick.h"

namespace game::modes::box_stealing {

class Player;

// Frames the map until the session starts, and then follows this phone's own thief.
class CameraDriver : public Component {
public:
    Ref<VirtualCamera> virtualCamera;
    Ref<VirtualCamera> startCamera;
};

class CuopQuaGameController : public BaseGameController {
public:
    static Ref<CuopQuaGameController> Instance() {
        return GlobalGameManager::GetGameController<CuopQuaGameController>();
    }

    Ref<Stick> joystick;
    bool botEnable = false;  // bots act only while set
    Ref<CountDownClockController> clock;
    // The scene's parts, reached through here on each device.
    Ref<HomeList> homes;
    Ref<BoxServices> boxServices;
    Ref<BoxSpawner> boxSpawner;
    Ref<ScoreBoxesController> scoreBoxesController;
    Ref<CameraDriver> cameraDriver;

    void GameSessionStart() override;
    void GameSessionEnd() override;
    // On the server.
    void CreateIndexForAllPlayer();
    void FinishGameCuopQua();
    // The first of the nearest.
    Ref<Home> SearchNearestHomeForPlayer(const Player& player) const;

private:
    void OnUpdate() override;
    void EndGameByTheClock();

    bool isSubscribedToClock = false;
    int lastSecondHeard = 0;
};

class CuopQuaRoomController : public BaseRoomController {
public:
    // A thief that leaves with a box leaves a fresh one where it stood, and its score box goes.
    void OnClientDissconnected(PlayerId disconnectedPlayerId) override;
    void HideScoreBox(int scoreBoxIndex) const;
};

class CuopQuaUIController : public BaseUIController {};

}  // namespace game::modes::box_stealing
