// For modes in which a player can be out before the end: the camera then follows the others, and a tap moves it on.
// None of this travels over the network.
#pragma once

#include "game/core/camera/cam_follow.h"
#include "game/core/match/observers.h"

namespace game::core {

// It sits beside the game controller.
class SpectatingModeController : public BaseGameControllerObserver,
                                 public IPlayerStatus,
                                 public IPlayerConnectionStateListener {
public:
    Ref<ICamFollow> iCamFollow;
    Ref<Object> _spectatingUITxt;
    float DELAY_FOLLOW_NEXT_PLAYER = 4;  // seconds for which one who has just finished stays in view

    void StartSpectatingMode();
    void EndSpectatingMode();
    // Moves on to the next participant still playing, in the order they joined.
    void FindPlayerAndFollow();

    void GameSessionStart() override {}
    void GameSessionEnd() override { EndSpectatingMode(); }
    void OnPlayerFinishGame(PlayerId playerId) override;
    void OnPlayerDisconnected(PlayerId playerId, const std::string& playerName) override;

protected:
    void RegisterWithGameController(BaseGameController& game) override;

private:
    void OnUpdate() override;
    void MoveOnFrom(PlayerId playerId);

    bool _inSpectatingMode = false;
    std::size_t _followingPlayerIndex = 0;  // where the next search starts
    PlayerId _currFollowingPlayerId = 0;
};

class BaseSpectatingGameController : public BaseGameController {
public:
    float DELAY_START_SPECTATING_MODE = 2;  // seconds

    // For the mode to call when the local player is out.
    void StartSpectatingMode() override;
    void RegisterSpectatingModeEvent(const Ref<ISpectatingMode>& listener) override {
        spectatingModeSubscribers.Add(listener);
    }
    void RemoveSpectatingModeListener(const ISpectatingMode* listener) override {
        spectatingModeSubscribers.Remove(listener);
    }

private:
    Routine IEStartSpectatingMode();

    Subscribers<ISpectatingMode> spectatingModeSubscribers;
};

}  // namespace game::core
