/*
 * Attaches the controllers to the room list, the creation panel and the popups, and hands the list
 * panel references to the popups it opens.
 */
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
    // The Ok button and the back action share this handler, so both ways out of the notice turn it
    // off through TurnRoomIsFull.
    const auto close = [&popup] { popup.TurnRoomIsFull(false); };
    Object& full = object.Find("RoomIsFull/ErrorPopup");
    full.Find<Button>("Window/Buttons/Ok").onClick.Subscribe(&popup, close);
    full.Require<BackHandler>().onBack.Subscribe(&popup, close);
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
    // This has to come before the password screen is wired, because the next line dereferences
    // list.smallPopup to pass it on.
    list.smallPopup = WireSmallPopup(popups.Find("SmallPopup"));
    list.passwordInputScreen = PasswordInputScreenController::Wire(popups.Find("PasswordScreen"), *list.smallPopup);
}

}  // namespace game::frontend
