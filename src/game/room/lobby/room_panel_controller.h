// The waiting room's seats and buttons. The server keeps the list of who sits where and sends it after each change.
#pragma once

#include "game/core/match/listeners.h"
#include "game/room/messages/room_slot_data.h"
#include "platform/net/net.h"

namespace game::room {

class RoomPlayerController;

struct ListRoomSlotData {
    std::vector<RoomSlotData> listData;  // in the order of arrival; the first is the host
    Event<> OnDataChange;
};

class RoomPanelController : public NetworkBehaviour {
public:
    // From when it is spawned here until the scene is unloaded, also while it is hidden.
    static Ref<RoomPanelController> Instance();

    ListRoomSlotData listRoomSlotData;
    bool isBackingToHome = false;

    // On the server. A slot is known by its id.
    void OnRoomPlayerEnter(const RoomSlotData& slot);
    void OnRoomPlayerExit(const RoomSlotData& slot);
    std::string GetHostName() const;
    std::string GetHostCostumeJson() const;

    void SetLocalRoomPlayer(RoomPlayerController& player);
    void OnStartGameBtnClick();
    void HideUIWhenStartGame();
    // On that participant's pedestal, unless the character is still busy.
    void PlayAnimation(PlayerId id, const std::string& anim);
};

}  // namespace game::room
