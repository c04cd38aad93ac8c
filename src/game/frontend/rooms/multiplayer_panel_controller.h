// The room list: a card for each room of the back-end and for each fake room, and the ways to make or find another.
#pragma once

#include "game/frontend/home/ui_sequence_controller.h"
#include "game/frontend/rooms/create_room_popup.h"
#include "game/frontend/rooms/join_with_code_popup.h"
#include "game/frontend/rooms/password_prompt.h"
#include "game/hosting/switch/server_communication.h"

namespace game::frontend {

// It goes on an object made from "rooms/list_panel".
class MultiplayerPanelController : public BaseMainMenuUIController {
public:
    Ref<CreateRoomPopup> createRoomPopup;
    Ref<JoinWithCodePopup> joinWithCodePopup;
    Ref<PasswordInputScreenController> passwordInputScreen;
    Ref<SmallPopupController> smallPopup;
    float refreshInterval = 5;  // seconds, while it is shown

    static void RefreshRoomList();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void ButnCreateRoomPanelClick() const;
    void OnRefreshClick() const;
    Routine IEAutoRefresh() const;

    // A room that stays keeps its card and its place. New ones go to the top, and new fake ones to the bottom.
    void ShowListRoom(const RoomList& listRoom);
    RoomCardController& AddCard(const GameContainer& room);
    void ShowOffline(bool isOffline);

    std::map<std::string, Ref<RoomCardController>> dictCachedServerObject;  // by the room's id
};

}  // namespace game::frontend
