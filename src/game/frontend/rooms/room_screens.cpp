#include "game/frontend/rooms/room_screens.h"

#include "game/frontend/rooms/create_room_panel_controller.h"
#include "game/frontend/rooms/create_room_popup.h"
#include "game/frontend/rooms/multiplayer_panel_controller.h"

namespace game::frontend {
namespace {

SmallPopupController& WireSmallPopup(Object& object) {
    auto& popup = object.Add<SmallPopupController>();
    popup.passwordInputComponent = object.Find("PasswordInput");
    popup.roomIsFullComponent = object.Find("RoomIsFull");
    object.Find<Button>("RoomIsFull/ErrorPopup/Window/Buttons/Ok").onClick.Subscribe(&popup, [&popup] {
        popup.TurnRoomIsFull(false);
    });
    return popup;
}

}  // namespace

void WireRoomScreens(UISequenceController& sequence, Object& panels, Object& popups) {
    sequence.multiPlayerPanel = panels.Find("MultiplayerPanel");
    sequence.createRoomPanel = panels.Find("CreateRoomPanel");
    sequence.createRoomPanel->Add<CreateRoomPanelController>();

    auto& list = sequence.multiPlayerPanel->Add<MultiplayerPanelController>();
    list.createRoomPopup = popups.Find("CreateRoomPopup").Add<CreateRoomPopup>();
    list.joinWithCodePopup = popups.Find("JoinWithCodePopup").Add<JoinWithCodePopup>();
    list.smallPopup = WireSmallPopup(popups.Find("SmallPopup"));
    list.passwordInputScreen = PasswordInputScreenController::Wire(popups.Find("PasswordScreen"), *list.smallPopup);
}

}  // namespace game::frontend
