// What a player sees of the waiting room: its name and code, six pedestals, the buttons and the chat.
#pragma once

#include "game/foundation/singleton.h"
#include "game/room/lobby/room_player_dummy_ui_controller.h"
#include "platform/ui/button.h"

namespace game::room {

class ChattingController;
class RoomPanelController;

// A headless server has none.
class WaitingRoomScreen : public FastSingleton<WaitingRoomScreen> {
public:
    static Template Recipe() { return {"room/waiting_room", Wire}; }

    Ref<ChattingController> chattingController;

    // Until the server has spawned the panel, there is only the backdrop.
    void Open(RoomPanelController& panel);
    void ShowSlots(const std::vector<RoomSlotData>& slots);
    // Absent for an index that has no pedestal.
    Ref<RoomPlayerDummyUIController> SlotView(int index) const;

    // The steps of a start, in order.
    void HideControls() const;
    void ShowStaminaCost(int cost, float seconds) const;
    void HideListCharacter() const { listCharacterGroup->Hide(); }

    void ShowLeaving() const;
    void SetInviteInteractable(bool interactable) const { inviteBtn->interactable = interactable; }

    Button& StartButton() const { return *startGameBtn; }
    // The back, chat, emoji, invite and copy-code buttons, which a newcomer being walked through is kept from.
    void SetSideButtonsInteractable(bool interactable) const;

private:
    static void Wire(Object& root);

    void ShowRoomInfo() const;
    void ShowGameList() const;
    Routine IECallForStart();

    Ref<Object> panelUI;
    Ref<Object> controls;
    Ref<Button> startGameBtn;
    Ref<Button> backButton;
    Ref<Button> inviteBtn;
    Ref<Text> roomNameText;
    Ref<Text> roomCodeText;
    Ref<Text> passwordText;
    Ref<Object> runningEdge;
    Ref<Object> listCharacterGroup;
    std::vector<Ref<RoomPlayerDummyUIController>> listRoomUIController;
    bool isCallingForStart = false;
};

}  // namespace game::room
