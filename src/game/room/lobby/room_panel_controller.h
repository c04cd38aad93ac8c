// The waiting room's seats, start and leave. The server keeps the list of who sits where and sends it after each
// change.
#pragma once

#include "game/core/match/listeners.h"
#include "game/data/records/room_slot_data.h"
#include "platform/net/net.h"

namespace game::room {

class RoomPlayerController;
class WaitingRoomScreen;

// A slot is known by its id.
struct ListRoomSlotData {
    std::vector<RoomSlotData> listData;  // in the order of arrival; the first is the host
    Event<> OnDataChange;

    std::optional<int> IndexOf(PlayerId id) const;
    bool AlreadyContainId(PlayerId id) const { return IndexOf(id).has_value(); }
};

// Raised as this device opens a room's panel, for what follows where the player is, such as the friends' list.
struct RoomPanelEvents {
    static RoomPanelEvents& Instance() { return Service<RoomPanelEvents>(); }

    Event<> onOpened;
};

class RoomPanelController : public NetworkBehaviour {
public:
    Rpc<Bytes> RpcGetRoomSlotData{this, "RpcGetRoomSlotData", Skip::Server, &RoomPanelController::ReceiveSlots};
    // The slot's index and the EmojiType.
    Rpc<int, int> RpcShowEmoji{this, "RpcShowEmoji", Skip::Nobody, &RoomPanelController::ShowEmoji};
    // The line, with its name tag, and the slot's index.
    Rpc<std::string, int> RpcShowTextChat{this, "RpcShowTextChat", Skip::Nobody, &RoomPanelController::ShowTextChat};

    static constexpr float TIME_OUT_VADED = 120;  // seconds that a connection may stay silent here

    // From when it is spawned here until the scene is unloaded, also while it is hidden.
    static Ref<RoomPanelController> Instance();

    ListRoomSlotData listRoomSlotData;
    // After every change of the seats that this client shows.
    Event<> OnRefreshUI;
    Ref<WaitingRoomScreen> screen;  // absent on a headless server
    bool isBackingToHome = false;

    // On the server.
    void OnRoomPlayerEnter(const RoomSlotData& slot);
    void OnRoomPlayerExit(const RoomSlotData& slot);
    std::string GetHostName() const;
    std::string GetHostCostumeJson() const;

    // Absent until this client's player has arrived.
    const Ref<RoomPlayerController>& LocalRoomPlayer() const { return localRoomPlayer; }
    void SetLocalRoomPlayer(RoomPlayerController& player);
    bool EnoughPlayerToStartGame() const { return listRoomSlotData.listData.size() > 1; }
    // The start was asked for here, or has been announced.
    bool IsStarting() const { return isStarting; }
    void OnStartGameBtnClick();
    void OnBackBtnClick();
    // The friends to invite, over the waiting room; the button waits until that list closes.
    void OnInviteClick();
    void EnableInviteBtn() const;
    void HideUIWhenStartGame();
    // On that participant's pedestal, unless the character is still busy.
    void PlayAnimation(PlayerId id, const std::string& anim) const;

protected:
    void OnStartServer() override { Open(); }
    void OnStartClient() override { Open(); }

private:
    void Open();
    void PublishSlots();
    void RefreshUI();
    void ReceiveSlots(const Bytes& encoded);
    void ShowEmoji(int slotIndex, int emoji) const;
    void ShowTextChat(const std::string& line, int slotIndex) const;

    Ref<RoomPlayerController> localRoomPlayer;
    bool isStarting = false;
};

}  // namespace game::room
