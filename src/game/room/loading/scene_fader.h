// Covers the screen with the ready screen from one game's end until the next one's preview. It outlives the scenes.
#pragma once

#include "game/core/foundation/singleton.h"
#include "game/room/messages/room_messages.h"

namespace game::room {

class SceneFader : public FastSingleton<SceneFader> {
public:
    static Template Recipe();

    bool IsLoading() const;
    void ShowLoadingCanvas(const std::function<void()>& then = {});
    void ShowNewTutorialScreen(const std::vector<PlayerWaitingInfoData>& entries);
    // Closes it and starts the map preview.
    void HideLoadingCanvas(bool force);
    // Closes it and drops whatever it was waiting for, as when the session ends.
    void ManualHideLoadingCanvas();
    Routine MinusStaminaEffect();
};

}  // namespace game::room
