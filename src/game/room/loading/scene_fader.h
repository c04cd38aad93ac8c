// Covers the screen with the ready screen from one game's end until the next one's preview. It outlives the scenes.
#pragma once

#include "game/core/match/game_enum.h"
#include "game/foundation/singleton.h"
#include "game/room/messages/room_messages.h"

namespace game::room {

class WaitingUIController;

class SceneFader : public FastSingleton<SceneFader> {
public:
    static constexpr float timeWaiting = 10;  // seconds after which a player counts as ready anyway

    static Template Recipe();

    // Absent on a headless server.
    const Ref<WaitingUIController>& NewTutorialController() const { return newTutorialController; }
    bool IsLoading() const { return isLoading; }
    // Whole seconds since the game was named.
    int GetTimePassed() const { return static_cast<int>(timeWaiting - timeCounter); }

    // For the next game of a series. While it is up already, it does nothing and does not call `then`.
    void ShowLoadingCanvas(const std::function<void()>& then = {});
    // For the first game.
    void ShowNewTutorialScreen(const std::vector<PlayerWaitingInfoData>& entries);
    // Closes it and starts the map preview.
    void HideLoadingCanvas(bool force);
    // Closes it and drops whatever it was waiting for, as when the session ends.
    void ManualHideLoadingCanvas();
    // Takes the series' price from the player. It lasts as long on a headless server, which so keeps step.
    Routine MinusStaminaEffect();

protected:
    void OnCreate() override;

private:
    void Open();
    void AlreadyChoosenGame(GameEnum game);
    Routine IECountDown();

    Ref<WaitingUIController> newTutorialController;
    float timeCounter = timeWaiting;
    bool isLoading = false;
};

}  // namespace game::room
