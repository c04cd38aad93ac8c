/*
 * Keeps the room cards in step with the back-end. IEAutoRefresh and the refresh button only ask
 * for a list; the answer arrives through onShowListRoom, which OnCreate ties to ShowListRoom. That
 * method merges real and fake rooms, drops the cards of rooms that are gone, then adds or updates
 * the rest in dictCachedServerObject. Two more buttons run their checks and open the ways to make
 * a room or join by code.
 */
#include "game/frontend/rooms/multiplayer_panel_controller.h"

#include "game/core/board/pop.h"
#include "game/data/local/core_data.h"
#include "game/frontend/home/online_gate.h"
#include "game/hosting/switch/dedicated_server_communication_manager.h"
#include "game/kit/buffer_zone_helper.h"
#include "game/room/fake/fake_list_room_manager.h"
#include "game/room/session/connect_time_counter_helper.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace game::frontend {
namespace {

bool FailedToConnect(const GameContainer& room) {
    if (!room.gameSession || !ConnectTimeCounterHelper::Instance().CouldNotConnectTo(room.uniqueId)) return false;
    Log::Info("can't connect this game session, bo qua!");
    return true;
}

}  // namespace

void MultiplayerPanelController::OnCreate() {
    DedicatedServerCommunicationManager::Instance().onShowListRoom.Subscribe(this,
                                                                             &MultiplayerPanelController::ShowListRoom);
}

void MultiplayerPanelController::OnEnable() {
    BufferZoneHelper::Instance()->ActiveRoomListBg();
    StartRoutine(IEAutoRefresh());
}

void MultiplayerPanelController::OnStart() {
    BaseMainMenuUIController::OnStart();
    Self().Find<Button>("Refresh").onClick.Subscribe(this, &MultiplayerPanelController::OnRefreshClick);
    Self().Find<Button>("Buttons/JoinWithCode").onClick.Subscribe(this, [this] {
        if (RequireRoomServers()) joinWithCodePopup->Show();
    });
    Self()
        .Find<Button>("Buttons/NewRoom")
        .onClick.Subscribe(this, &MultiplayerPanelController::ButnCreateRoomPanelClick);
}

void MultiplayerPanelController::RefreshRoomList() {
    DedicatedServerCommunicationManager::Instance().ShowListRoom(false);
}

Routine MultiplayerPanelController::IEAutoRefresh() const {
    for (;;) {
        // It asks before it waits, so a list is requested as soon as the panel is shown.
        RefreshRoomList();
        co_await Seconds(refreshInterval);
    }
}

void MultiplayerPanelController::OnRefreshClick() const {
    if (!RequireNetwork()) return;
    CoreAnalytic::LogEvent("custom_refresh_click");
    Pop(Self().Find("Count"), 0.8f);
    RefreshRoomList();
}

void MultiplayerPanelController::ButnCreateRoomPanelClick() const {
    CoreAnalytic::LogEvent("create_game_click");
    // Offline it would hand out a code that nobody can use.
    if (!RequireServersForARoom() || !RequireOnlineStamina()) return;
    if (!CoreData::Instance().globalData.isEnableChooseGame) return createRoomPopup->Show();
    const auto sequence = UISequenceController::Instance();
    sequence->ChangeTo(*sequence->createRoomPanel, UIState::NONE);
}

void MultiplayerPanelController::ShowListRoom(const RoomList& listRoom) {
    if (!listRoom) Log::Error("Failed Get list room!");
    // A failed read becomes an empty list, so the real cards go and the fake rooms remain.
    std::vector<GameContainer> rooms = listRoom.value_or(std::vector<GameContainer>{});
    // Done before the fake rooms are added, so it drops real ones only.
    std::erase_if(rooms, FailedToConnect);
    std::ranges::copy(FakeListRoomManager::Instance().listFakeRoom, std::back_inserter(rooms));

    // With cards A and B and a new list of B and C, A is destroyed here, B is kept, and C gets its
    // card in the loop below.
    std::erase_if(dictCachedServerObject, [&](const auto& cached) {
        const bool isGone = std::ranges::find(rooms, cached.first, &GameContainer::uniqueId) == rooms.end();
        if (isGone) cached.second->Self().Destroy();
        return isGone;
    });
    for (const GameContainer& room : rooms) {
        // For a new id the map makes an empty Ref, so the test below holds for rooms that have no
        // card yet.
        Ref<RoomCardController>& card = dictCachedServerObject[room.uniqueId];
        if (!card) card = AddCard(room);
        card->SetData(room, false);
    }
    Self().Find<Text>("Count").text = fmt::format("Rooms ( {} )", dictCachedServerObject.size());
    Self().Find("Tray/Empty").SetActive(dictCachedServerObject.empty());
    ShowOffline(!listRoom);
}

// Offline, every room of the list is one with bots, and the list says so above them.
void MultiplayerPanelController::ShowOffline(bool isOffline) {
    constexpr float kSignRoom = 104;
    Object& sign = Self().Find("Offline");
    // The margin is changed by a difference, so it must move only when the state changes;
    // otherwise two offline refreshes would add 208 instead of 104.
    if (sign.IsActiveSelf() == isOffline) return;
    sign.SetActive(isOffline);
    Self().Find<Rect>("Tray").margin.top += isOffline ? kSignRoom : -kSignRoom;
}

RoomCardController& MultiplayerPanelController::AddCard(const GameContainer& room) {
    Object& object =
        Instantiate({"rooms/card", RoomCardController::Wire}, {.parent = Self().Find("Tray/Rooms/Content")});
    // New rooms A then B end with B on top, as each is put at index 0.
    if (!room.isFakeRoom) object.SetSiblingIndex(0);
    Pop(object, 0.85f);

    auto& card = object.Require<RoomCardController>();
    card.fullJoinButton->onClick.Subscribe(this, [this] { smallPopup->TurnRoomIsFull(true); });
    card.lockedRoomJoinButton->onClick.Subscribe(this, [this, &card] {
        CoreAnalytic::LogEvent("custom_password_click");
        // Room() is read at the click, so the prompt gets the data of the last refresh.
        passwordInputScreen->Open(card.Room());
    });
    return card;
}

}  // namespace game::frontend
