// The bomb's rules, on the room server: one bomb at a time, dropped on a random player who is still in, a fuse that
// burns on through every pass, and a new bomb after each explosion, until one player is left.
#pragma once

#include "game/core/bots/corner.h"
#include "game/core/camera/follow_cameras.h"
#include "game/core/match/base_room_controller.h"
#include "game/core/match/spectating.h"
#include "game/modes/bomb/pass_the_bomb/arena.h"

namespace game::modes::pass_the_bomb {

class DiBombPlayerController;

class DiBombGameController : public BaseSpectatingGameController {
public:
    Ref<DiBombLevelController> levelController;
    float bombTime = 12;  // seconds of every fuse
    float bombBlinkSpeed = 2;
    Ref<TopDownCameraFollow> cameraFollow;
    float sliderSpeedWeight = 0.6f;  // how hard a belt pushes a person, against the stick's 1
    // Set from an explosion until the next bomb: punches judged here then neither stun nor pass.
    bool bombLock = false;
    Ref<Object> topLeftTransform, topRightTransform, bottomLeftTransform, bottomRightTransform;
    Corner topLeftCorner, topRightCorner, bottomLeftCorner, bottomRightCorner;
    bool isSliderClockWiseDirection = true;
    float minX = -8, maxX = 8, minZ = -8, maxZ = 8;
    Ref<GameDiBombSliderController> leftSlider, rightSlider, topSlider, bottomSlider;
    float sliderWidth = 2;

    void GameSessionStart() override;
    void GameSessionEnd() override;

    // On the server. Drops a bomb when nobody holds one and at least two are still in.
    void ServerDropBombsOnPlayers();
    // On the server, when somebody has left: a new bomb if the holder was among them.
    void CheckToSpawnBombWhenClientDisconnect();
    // The one who holds the bomb on this device, if anybody does.
    Ref<DiBombPlayerController> Holder() const;
    bool IsFuseBurning() const { return fuse.IsRunning(); }

    void ToggleLevel() { isSliderClockWiseDirection = !isSliderClockWiseDirection; }
    SliderDirection GetSliderDirection(Vec3 position) const;

protected:
    void OnStart() override;

private:
    Routine IEBombCountDown();

    RoutineHandle fuse;  // the only routine that a departure may stop: the match's own end runs here too
};

class DiBombRoomController : public BaseRoomController {
public:
    // The last one standing outranks every one who died.
    static constexpr double kSurvivorBonus = 5;  // seconds

    void OnPlayerCompleteGame(BasePlayerController& player) override;
    void OnClientDissconnected(PlayerId id) override;

private:
    void CrownTheSurvivor() const;
};

}  // namespace game::modes::pass_the_bomb
