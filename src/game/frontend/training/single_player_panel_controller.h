// The training panel: the player picks the games, and plays them against bots in a room on this phone.
#pragma once

#include "game/data/analytics/core_analytic.h"
#include "game/frontend/home/ui_sequence_controller.h"
#include "game/frontend/training/game_picker.h"

namespace game::frontend {

// It goes on an object made from "home/training_panel".
class SinglePlayerPanelController : public BaseMainMenuUIController {
protected:
    void OnEnable() override;
    void OnStart() override;

private:
    static void OnCreateRoomButtonClick(const GamePicker& picker);
    static EventParameters InduceParamForTgStartEvent();
};

}  // namespace game::frontend
