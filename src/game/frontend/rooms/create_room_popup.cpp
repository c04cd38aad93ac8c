/*
 * Makes a room from the form and a code drawn at each opening. OnEnable resets the form and starts
 * IEDrawCode, which sets roomCode and redraws its label after each change; copying and creating
 * both read that same field.
 */
#include "game/frontend/rooms/create_room_popup.h"

#include "game/core/board/pop.h"
#include "game/data/cloud/room_database.h"
#include "game/data/config/config_input_text.h"
#include "game/frontend/home/online_gate.h"
#include "game/kit/buffer_zone_helper.h"
#include "game/kit/notification_controller.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/ui/shell.h"

namespace game::frontend {

void CreateRoomPopup::OnCreate() {
    form = RoomForm(Self().Find("Window/Form"));
    Self().Find<Button>("Window/Close").onClick.Subscribe(this, &CreateRoomPopup::OnBack);
    Self().Find<Button>("Window/Code/Copy").onClick.Subscribe(this, &CreateRoomPopup::OnCopy);
    Self().Find<Button>("Window/Create").onClick.Subscribe(this, &CreateRoomPopup::ButtonCreateRoomClick);
    form.OnSubmit(this, [this] { ButtonCreateRoomClick(); });
}

void CreateRoomPopup::OnEnable() {
    BufferZoneHelper::Instance()->ActiveCreateRoomBg();
    Pop(Self().Find("Window"), 0.8f);
    form.Reset();
    StartRoutine(IEDrawCode());
}

// It shows a code at once, and another if a room already has that one.
Routine CreateRoomPopup::IEDrawCode() {
    roomCode = RoomDatabase::GenerateRoomId();
    ShowCode();
    // roomCode is written again only when the answer is there, so the label must be redrawn after
    // it.
    roomCode = co_await RoomDatabase::FreeRoomCode(roomCode);
    ShowCode();
}

void CreateRoomPopup::ShowCode() const {
    Self().Find<Text>("Window/Code/Label").text = fmt::format("Room Code: <color=#3FFFC7>{}</color>", roomCode);
}

void CreateRoomPopup::OnBack() const {
    // Going back without a room must not leave an old code behind in the shared holder.
    CurrentRoomDataHolder::Instance().roomCode.clear();
    BufferZoneHelper::Instance()->ActiveRoomListBg();
    Hide();
}

void CreateRoomPopup::OnCopy() const {
    // The bare code is copied, not the label's text with its colour tags.
    Shell::Instance().SetClipboard(roomCode);
    NotificationController::Instance()->ShowToastCopied();
}

void CreateRoomPopup::ButtonCreateRoomClick() const {
    if (!RequireNetwork() || !RequireOpenServers()) return;
    GameContainer room = form.Draft();
    // The check needs the draft, as the name is read from there. A refusal leaves the popup open
    // with the typed text.
    if (ConfigInputText::Default().IsNameInBlackList(room.roomName)) {
        return NotificationController::Instance()->ShowText("Your chosen name contains offensive words", "Ok");
    }
    room.roomCode = roomCode;
    room.hostCostumeJson = "host";
    // Nothing is logged for a request that was not made.
    if (!RequestRoom(room)) return;
    const EventParameters parameters = InduceDataForCreateRoomEvent(room);
    CoreAnalytic::LogFirstTimeEvent("first_create_room", parameters);
    CoreAnalytic::LogEvent("create_room_click", parameters);
}

}  // namespace game::frontend
