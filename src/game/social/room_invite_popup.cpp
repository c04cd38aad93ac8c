/*
 * Shows a friend's room invite and acts on the player's answer. Show keeps its own copy of the
 * invite and dims the screen if nothing else has. Both answers go through ClosePopup, which undoes
 * the dimming and deletes the invite from the database. Accepting then works from the kept copy,
 * through the checks and on to the join, while rejecting drops it.
 */
#include "game/social/room_invite_popup.h"

#include "game/core/board/pop.h"
#include "game/data/cloud/firebase_sdk.h"
#include "game/data/config/config_records.h"
#include "game/data/local/core_data.h"
#include "game/hosting/switch/dedicated_server_communication_manager.h"
#include "game/kit/notification_controller.h"
#include "game/kit/small_popups.h"
#include "game/meta/stamina/stamina_config_data_holder.h"
#include "game/room/state/current_room_data_holder.h"
#include "game/social/friend_cards.h"

namespace game::social {

Template RoomInvitePopup::Recipe() {
    return {"social/room_invite_popup", [](Object& root) {
                auto& popup = root.Add<RoomInvitePopup>();
                popup.btnAccept = root.Find<Button>("Window/Buttons/Accept");
                popup.btnReject = root.Find<Button>("Window/Buttons/Reject");
                popup.imgAvatar = root.Find<Image>("Window/Avatar/Picture");
                popup.txtName = root.Find<Text>("Window/Name");
                popup.txtRoom = root.Find<Text>("Window/Room");
                root.Hide();
            }};
}

void RoomInvitePopup::OnStart() {
    btnAccept->onClick.Subscribe(this, &RoomInvitePopup::OnAccept);
    btnReject->onClick.Subscribe(this, &RoomInvitePopup::OnReject);
}

void RoomInvitePopup::Show(const InviteRoomData& invite) {
    inviteData = invite;
    Self().Show();
    Pop(Self().Find("Window"), 0.7f);
    imgAvatar->sprite = AvatarPicture(invite.avatarId);
    txtName->text = invite.hostName;
    txtRoom->text = invite.roomName;
    // The popup is reused, and OnAccept leaves this button off when it goes on to join.
    btnAccept->interactable = true;
    const auto shadow = Shadow::Instance();
    // A shadow that is already lit must stay lit when this popup closes, so isOpeningPopup
    // remembers it. A dark one is lit here and turned off again by ClosePopup.
    const bool dimmed = shadow && shadow->image && shadow->image->IsEnabled();
    if (shadow && shadow->image && !dimmed) shadow->image->SetEnabled(true);
    isOpeningPopup = dimmed;
}

void RoomInvitePopup::ClosePopup() {
    Self().Hide();
    const auto shadow = Shadow::Instance();
    if (isOpeningPopup) {
        isOpeningPopup = false;
    } else if (shadow && shadow->image) {
        shadow->image->SetEnabled(false);
    }
    FriendDatabase::Instance().DeleteInviteRoomData();
}

// The popup closes before the checks, so an invite is used up even when the network or the stamina
// check then stops the join. ClosePopup leaves inviteData alone, and the rest of this method
// depends on that.
void RoomInvitePopup::OnAccept() {
    ClosePopup();
    if (!inviteData) return;
    // The network is tested first, so an offline player gets the network notice and the stamina
    // check does not run.
    if (FirebaseSDK::Exists()) {
        if (!FirebaseSDK::Instance().CheckNetworkConnection()) {
            return NotificationController::Instance()->ShowNetworkNotification();
        }
        const int cost = StaminaConfigData::Current().multiplayerGameStaminaCost;
        if (!StaminaConfigDataHolder::Instance().CheckStamina(cost, true)) return;
    }
    btnAccept->interactable = false;
    // The join type and the game mode are set before the request, so that they are in place
    // whenever the join goes on.
    CurrentRoomDataHolder::Instance().joinRoomType = JoinRoomType::JOIN;
    CoreData::Instance().gameConfig.currGameMode = GameMode::MULTIPLAYER;
    NotificationController::Instance()->ShowLoading();
    const GameContainer room{.networkAddress = inviteData->ipAddress,
                             .networkPort = inviteData->port,
                             .uniqueId = inviteData->sessionId,
                             .roomName = inviteData->roomName,
                             .roomCode = inviteData->roomCode,
                             .isFakeRoom = false};
    DedicatedServerCommunicationManager& rooms = DedicatedServerCommunicationManager::Instance();
    rooms.currServer == DedicatedServerType::GAMELIFT ? rooms.JoinRoomGamelift(room) : rooms.JoinRoom(room);
}

void RoomInvitePopup::OnReject() {
    ClosePopup();
    // With the copy gone, a later OnAccept would stop at its test for an invite.
    inviteData.reset();
}

}  // namespace game::social
