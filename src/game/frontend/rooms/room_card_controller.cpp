/*
 * Fills one room card and starts the join from it. Wire attaches the components and finds the
 * three door buttons, and SetData then stores the room and redraws the card from that stored copy.
 * A tap on the plain join button runs JoinServer with an empty password, while the locked and full
 * buttons are left for the card's holder to subscribe to.
 */
#include "game/frontend/rooms/room_card_controller.h"

#include "game/core/costume/skin_portrait.h"
#include "game/core/costume/skin_tables.h"
#include "game/frontend/home/online_gate.h"
#include "game/hosting/switch/dedicated_server_communication_manager.h"
#include "game/kit/notification_controller.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/ui/graphics.h"

namespace game::frontend {
namespace {

constexpr Color kNormalColor = Color::Hex(0x9BF25E);
constexpr Color kAlmostFullColor = Color::Hex(0xFFD23F);
constexpr Color kFullColor = Color::Hex(0xFF8C8C);

// With six seats, 1 to 3 players give the normal colour, 4 and 5 the almost full one, and 6 the
// full one. The subtraction is done in 64 bits, so an extremely low seat count cannot overflow.
Color CountColor(int players, int seats) {
    if (players == seats) return kFullColor;
    return players < std::int64_t{seats} - 2 ? kNormalColor : kAlmostFullColor;
}

}  // namespace

RoomCardController& RoomCardController::Wire(Object& card) {
    // ShowHostPicture looks this component up on each SetData, so it has to be added before the
    // card gets its first room.
    card.Find("Host/Picture/Portrait").Add<SkinPortrait>();
    auto& controller = card.Add<RoomCardController>();
    controller.joinButton = card.Find<Button>("Door/Join");
    controller.lockedRoomJoinButton = card.Find<Button>("Door/Locked");
    controller.fullJoinButton = card.Find<Button>("Door/Full");
    controller.joinButton->onClick.Subscribe(&controller, [&controller] {
        CoreAnalytic::LogEvent("custom_join_click");
        controller.JoinServer();
    });
    return controller;
}

void RoomCardController::SetData(GameContainer currRoom, bool isForPasswordInput) {
    currRoomInfo = std::move(currRoom);
    // The room's server announces the games.
    currRoomInfo.gameString.clear();

    // Exactly one of the three buttons ends up active. Full outranks locked, so a full room with a
    // password shows the full button, except on the password screen, where isFull is forced to
    // false.
    const bool isFull = !isForPasswordInput && currRoomInfo.IsFull();
    const bool isLocked = isForPasswordInput || !currRoomInfo.password.empty();
    fullJoinButton->SetActive(isFull);
    lockedRoomJoinButton->SetActive(!isFull && isLocked);
    joinButton->SetActive(!isFull && !isLocked);

    Self().Find<Text>("RoomName").text = currRoomInfo.roomName;
    Self().Find<Text>("HostName").text = currRoomInfo.hostName;
    ShowCount();
    ShowHostPicture();
}

void RoomCardController::ShowCount() const {
    // A new room's host is on the way in.
    const int players = std::max(currRoomInfo.currentPlayers, 1);
    auto& txtCount = Self().Find<Text>("Seats/Count");
    txtCount.text = fmt::format("{}/{}", players, currRoomInfo.maxPlayers);
    txtCount.color = CountColor(players, currRoomInfo.maxPlayers);
}

void RoomCardController::ShowHostPicture() const {
    const DataItemShop* skin = SkinTables::Instance().Find(currRoomInfo.hostCostumeJson);
    auto& iconRoomMaster = Self().Find<SkinPortrait>("Host/Picture/Portrait");
    // With no matching skin the portrait is hidden and the default picture takes its place, so an
    // id is read just when there is one.
    if (skin) iconRoomMaster.ShowSkin(skin->id);
    iconRoomMaster.SetActive(skin);
    Self().Find("Host/Picture/Default").SetActive(!skin);
}

void RoomCardController::JoinServer(std::string password) const {
    if (!RequireNetwork() || !RequireOnlineStamina()) return;
    CurrentRoomDataHolder::Instance().joinRoomType = JoinRoomType::JOIN;
    NotificationController::Instance()->ShowLoading();
    // The typed password goes into a copy, so the card's own record keeps what SetData gave it and
    // a second try starts from the same room.
    GameContainer room = currRoomInfo;
    room.password = std::move(password);
    DedicatedServerCommunicationManager::Instance().JoinRoom(room);
}

}  // namespace game::frontend
