/*
 * Keeps the list of seats in step between the server and the clients, and carries out start,
 * leave, invite, emoji and chat for the waiting room. On the server, an arrival or departure
 * changes the list, and PublishSlots marks the host, raises OnDataChange and sends the list out.
 * Clients replace their own copy in ReceiveSlots and raise the same event, which redraws the
 * screen. Two flags, isStarting and isBackingToHome, keep start and leave from being carried out
 * twice or together.
 */
#include "game/room/lobby/room_panel_controller.h"

#include "game/core/match/scene_name.h"
#include "game/data/cloud/room_database.h"
#include "game/data/nrbf/data_seriaizer.h"
#include "game/foundation/string_utils.h"
#include "game/kit/notification_controller.h"
#include "game/room/chat/chatting_controller.h"
#include "game/room/lobby/waiting_room_screen.h"
#include "game/room/session/room_player_controller.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/engine/scenes.h"

namespace game::room {
namespace {

struct CurrentPanel {
    Ref<RoomPanelController> panel;
};

// Nobody can join by the code any more. A training room has none.
void WithdrawRoomCode() {
    const std::string& code = CurrentRoomDataHolder::Instance().roomCode;
    if (!code.empty()) RoomDatabase::DeleteRoom(code);
}

}  // namespace

// The position doubles as the index of the seat's view on the screen, as PlayAnimation uses it.
std::optional<int> ListRoomSlotData::IndexOf(PlayerId id) const {
    const auto found = std::ranges::find(listData, id, &RoomSlotData::uniqId);
    if (found == listData.end()) return std::nullopt;
    return static_cast<int>(found - listData.begin());
}

Ref<RoomPanelController> RoomPanelController::Instance() {
    return Service<CurrentPanel>().panel;
}

void RoomPanelController::Open() {
    // A host comes by as the server and again as the client.
    if (std::exchange(Service<CurrentPanel>().panel, this) == this) return;

    auto& room = CurrentRoomDataHolder::Instance();
    // Zero means that no limit has been set for this room.
    if (room.roomMaxNumberOfPlayer == 0) room.roomMaxNumberOfPlayer = VadedNetworkManager::kMostSeats;
    VadedNetworkManager::Instance()->DisconnectInactiveTimeout = TIME_OUT_VADED;
    // A headless server needs only the settings above. RefreshUI uses the screen without a test,
    // so it may be subscribed only past this point.
    if (!screen) return;
    listRoomSlotData.OnDataChange.Subscribe(this, &RoomPanelController::RefreshUI);
    screen->Open(*this);
    RoomPanelEvents::Instance().onOpened();
}

void RoomPanelController::OnRoomPlayerEnter(const RoomSlotData& slot) {
    // A slot whose id is already seated is ignored, so nobody takes two seats.
    if (!RequireServer() || listRoomSlotData.AlreadyContainId(slot.uniqId)) return;
    listRoomSlotData.listData.push_back(slot);
    PublishSlots();
}

void RoomPanelController::OnRoomPlayerExit(const RoomSlotData& slot) {
    // When the server stops, its players go with it and there is nobody to tell.
    if (!NetworkServer::Active() || !IsServer()) return;
    const auto isLeaver = [&](const RoomSlotData& seated) { return seated.uniqId == slot.uniqId; };
    // If the id was not seated, nothing has changed and nothing is sent.
    if (std::erase_if(listRoomSlotData.listData, isLeaver) > 0) PublishSlots();
}

void RoomPanelController::PublishSlots() {
    auto& slots = listRoomSlotData.listData;
    // The host is worked out anew each time from the order: when A leaves A, B, C, B comes first
    // and becomes host. An empty list skips the loop, so front() is not reached.
    for (RoomSlotData& slot : slots) slot.isHost = &slot == &slots.front();
    // The Rpc below skips the server, so a host's own screen is refreshed by this event.
    listRoomSlotData.OnDataChange();
    if (slots.empty()) return;
    // Once the start is under way, a change of seats must not report the room as waiting again.
    if (!isStarting) VadedNetworkManager::Instance()->ReportRoomStatus(StringUtils::Room_Waiting);
    RpcGetRoomSlotData(DataSeriaizer::SerializeListRoomSlotData(slots));
}

void RoomPanelController::ReceiveSlots(const Bytes& encoded) {
    auto slots = DataSeriaizer::DeserializeListRoomSlotData(encoded);
    // Bytes that cannot be decoded leave the seats as they were.
    if (!slots) return;
    listRoomSlotData.listData = std::move(*slots);
    listRoomSlotData.OnDataChange();
}

void RoomPanelController::RefreshUI() {
    for (RoomSlotData& slot : listRoomSlotData.listData) {
        // Authority differs from device to device, so each client works it out for itself after
        // every new list. Until the local player has arrived, no slot counts as its own.
        slot.hasAuthority = localRoomPlayer && localRoomPlayer->uniquePlayerId == slot.uniqId;
    }
    screen->ShowSlots(listRoomSlotData.listData);
    OnRefreshUI();
}

void RoomPanelController::OnInviteClick() {
    if (!screen) return;
    // Disabled until EnableInviteBtn, so that a second click cannot load the list's scene twice.
    screen->SetInviteInteractable(false);
    Scenes::Instance().Load(SceneName::INVITE_LIST, LoadMode::Additive);
}

void RoomPanelController::EnableInviteBtn() const {
    if (screen) screen->SetInviteInteractable(true);
}

std::string RoomPanelController::GetHostName() const {
    return listRoomSlotData.listData.empty() ? "Host" : listRoomSlotData.listData.front().characterName;
}

std::string RoomPanelController::GetHostCostumeJson() const {
    return listRoomSlotData.listData.empty() ? "" : listRoomSlotData.listData.front().skinId;
}

void RoomPanelController::SetLocalRoomPlayer(RoomPlayerController& player) {
    localRoomPlayer = player;
}

void RoomPanelController::OnStartGameBtnClick() {
    // Two seats are the least, and a bot's seat counts like any other. This comes before the flags
    // are tested, so a lone player gets the toast on each click.
    if (!EnoughPlayerToStartGame()) return NotificationController::Instance()->ShowToastCanotStartGame();
    if (isStarting || isBackingToHome) return;

    // Sets isStarting before the message goes out, so a further click stops at the check above.
    HideUIWhenStartGame();
    Log::Info("Click start, Numgame: {}", VadedNetworkManager::Instance()->listGameConfig.size());
    NetworkClient::Instance().Send(StartGameMessage{.roomType = CurrentRoomDataHolder::Instance().roomType});
    WithdrawRoomCode();
}

void RoomPanelController::OnBackBtnClick() {
    // The exchange stands last because it sets the flag: a click refused for want of a player, or
    // because of a start, must not mark the room as being left.
    if (!localRoomPlayer || isStarting || std::exchange(isBackingToHome, true)) return;

    const auto manager = VadedNetworkManager::Instance();
    manager->backToHomeReason = BackToHomeReason::QUIT_GAME;
    if (screen) screen->ShowLeaving();
    // Only the last person in the room withdraws the code; while others stay, it can still be used
    // to join.
    if (manager->RoomPlayers().size() <= 1) WithdrawRoomCode();
    Invoke(0.3, [this] {
        // Tested again, as the player may have gone during the delay.
        if (localRoomPlayer) localRoomPlayer->ProcessExitRoom();
    });
}

void RoomPanelController::HideUIWhenStartGame() {
    isStarting = true;
    if (screen) screen->HideControls();
}

void RoomPanelController::PlayAnimation(PlayerId id, const std::string& anim) const {
    if (!screen) return;
    // An id without a seat becomes index -1, and the view is tested before use.
    if (const auto slot = screen->SlotView(listRoomSlotData.IndexOf(id).value_or(-1))) slot->PlayAnimation(anim);
}

void RoomPanelController::ShowEmoji(int slotIndex, int emoji) const {
    // The number arrives over the network, so it is checked before it is cast to an EmojiType.
    if (!screen || !IsEmoji(emoji)) return;
    if (const auto slot = screen->SlotView(slotIndex)) slot->ShowEmoji(static_cast<EmojiType>(emoji));
}

void RoomPanelController::ShowTextChat(const std::string& line, int slotIndex) const {
    if (!screen) return;
    if (const auto slot = screen->SlotView(slotIndex)) slot->ShowChat(line);
    // Outside the test for a view, so the line reaches the chat even if its seat has none.
    screen->chattingController->Receive(line);
}

}  // namespace game::room
