// Makes a room with a chosen number of seats and a chosen series, on a device whose setting isEnableChooseGame is on.
#pragma once

#include "game/frontend/home/ui_sequence_controller.h"
#include "game/frontend/rooms/room_form.h"
#include "game/frontend/training/game_picker.h"

namespace game::frontend {

// It goes on an object made from "rooms/create_panel".
class CreateRoomPanelController : public BaseMainMenuUIController {
protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void SetNumberOfPlayerButton(int seats);
    void OnCreateRoomButtonClick();
    Routine IECreateRoom(GameContainer room) const;

    RoomForm form;
    Ref<GamePicker> picker;
    int numberOfPlayer = 0;
    std::vector<std::string> listGameSelected;  // scenes, in the order chosen
    RoutineHandle creating;                     // while it looks for a free code
};

}  // namespace game::frontend
