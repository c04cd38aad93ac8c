/*
 * Fills the invite screen with one card per accepted friend and sends a room invite when a card's
 * button is tapped. The screen builds its cards once, in OnStart. After that two paths keep a card
 * current: database values for the friend's avatar, name and online state, and the room panel's
 * refresh event, which makes the screen test the buttons again. Both paths end in the button's
 * interactable flag, which is on only for a friend in the menus while the room has a free seat.
 */
#include "game/social/invite_list_board_manager.h"

#include "game/core/board/pop.h"
#include "game/core/match/scene_name.h"
#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/room/lobby/room_panel_controller.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"
#include "game/social/friend_cards.h"
#include "platform/engine/scenes.h"

namespace game::social {
namespace {

// The whole-number part of an online value, as it is stored in any numeric form.
int StateOf(double lastTimeOnline) {
    // Truncation goes toward zero, so -2.7 gives -2 and not -3, and a number stored as -2 or -2.0
    // gives the same state.
    return static_cast<int>(std::trunc(lastTimeOnline));
}

// Without a room panel there is no seat to offer, so the answer is false. Otherwise the panel's
// slot entries are counted against the room's maximum: with a maximum of 4, 3 entries leave a seat
// and 4 do not.
bool RoomHasFreeSeat() {
    const auto panel = RoomPanelController::Instance();
    const int seats = CurrentRoomDataHolder::Instance().roomMaxNumberOfPlayer;
    return panel && static_cast<int>(panel->listRoomSlotData.listData.size()) < seats;
}

}  // namespace

Template InviteRoomCardUI::Recipe() {
    return {"social/invite_card", [](Object& card) {
                auto& ui = card.Add<InviteRoomCardUI>();
                ui.imgAvatar = card.Find<Image>("Avatar/Picture");
                ui.txtName = card.Find<Text>("Name");
                ui.txtLastOnline = card.Find<Text>("LastOnline");
                ui.btnInvite = card.Find<Button>("Invite");
                ui.txtInvited = card.Find("Invited");
            }};
}

// userId and lastTimeOnline have to be set first. SetUpCheckDataChange builds its database
// references from the id, and UpdateInviteCardUI picks the text and the button state from the
// time. The given data fills the card at once, and the values followed in the database replace it
// as they arrive.
void InviteRoomCardUI::SetData(const std::string& friendId, const FriendData& data) {
    userId = friendId;
    lastTimeOnline = data.lastTimeOnline;
    txtInvited->SetActive(false);
    btnInvite->onClick.Subscribe(this, &InviteRoomCardUI::OnInviteClick);
    UpdateAvatarIcon(data.avatarId);
    UpdateNameText(data.name);
    UpdateInviteCardUI();
    SetUpCheckDataChange();
}

void InviteRoomCardUI::UpdateAvatarIcon(const std::string& avatarId) {
    imgAvatar->sprite = AvatarPicture(avatarId);
}

void InviteRoomCardUI::UpdateNameText(const std::string& name) {
    txtName->text = name;
}

// One number holds two things: zero or more is the time the friend was last online, below zero is
// a state. The sign is tested first so that a time is not read as a state.
bool InviteRoomCardUI::IsInMenus() const {
    return lastTimeOnline < 0 && StateOf(lastTimeOnline) == static_cast<int>(kOnlineInMenus);
}

// Runs on the first fill and again on each new online value. Only the menus case looks at the
// room's seats; a friend who is offline or already in a room has the button off however many seats
// are free. A negative value that matches neither state leaves the text and the button as they
// were.
void InviteRoomCardUI::UpdateInviteCardUI() {
    if (lastTimeOnline >= 0) {
        txtLastOnline->text = FriendDatabase::GetLastTimeOnlineString(lastTimeOnline);
        btnInvite->interactable = false;
    } else if (StateOf(lastTimeOnline) == static_cast<int>(kOnlineInRoom)) {
        txtLastOnline->text = "Match Making";
        btnInvite->interactable = false;
    } else if (IsInMenus()) {
        txtLastOnline->text = "In Menus";
        UpdateButtonInviteInteractable();
    }
}

void InviteRoomCardUI::UpdateButtonInviteInteractable() {
    btnInvite->interactable = RoomHasFreeSeat();
}

void InviteRoomCardUI::UpdateInviteButton() {
    // A room refresh changes only the seats, so cards of friends who are not in the menus keep the
    // disabled button that UpdateInviteCardUI gave them.
    if (IsInMenus()) UpdateButtonInviteInteractable();
}

// Values of the wrong type are ignored, and so is an empty name, so the card goes on showing the
// last good value when a record is missing or malformed.
void InviteRoomCardUI::SetUpCheckDataChange() {
    OnMemberValue(*this, FriendDatabase::GetAvatarReference(userId), [this](const Json& value) {
        if (value.IsString()) UpdateAvatarIcon(value.AsString());
    });
    OnMemberValue(*this, FriendDatabase::GetNameReference(userId), [this](const Json& value) {
        if (value.IsString() && !value.AsString().empty()) UpdateNameText(value.AsString());
    });
    OnMemberValue(*this, FriendDatabase::GetLastTimeOnlineReference(userId), [this](const Json& value) {
        if (!value.IsNumber()) return;
        lastTimeOnline = value.AsNumber();
        // The whole state is worked out again, since a friend who comes back to the menus needs
        // both a new text and a new seat test.
        UpdateInviteCardUI();
    });
}

void InviteRoomCardUI::OnInviteClick() {
    btnInvite->interactable = false;
    // Disabling alone would not last, because a later room refresh or online value may set
    // interactable again. The card does not show the button again, so it sends one invite at most.
    btnInvite->Hide();
    txtInvited->SetActive(true);
    const VadedNetworkManager& network = *VadedNetworkManager::Instance();
    const CurrentRoomDataHolder& room = CurrentRoomDataHolder::Instance();
    const FirebasePlayer& me = FirebasePlayer::Instance();
    FriendDatabase::Instance().InviteToRoom(userId, {.ipAddress = network.networkAddress,
                                                     .port = network.port,
                                                     .avatarId = me.GetAvatarID(),
                                                     .hostName = me.DisplayName(),
                                                     .roomName = room.roomName,
                                                     .roomCode = room.roomCode,
                                                     .sessionId = room.gameliftSessionId});
}

Template InviteListBoardManager::Scene() {
    return {"social/invite_list", [](Object& root) {
                auto& screen = root.Add<InviteListBoardManager>();
                screen.window = root.Find("Window");
                screen.btnQuit = root.Find<Button>("Window/Close");
                screen.scrollViewContent = root.Find("Window/Tray/Cards/Content");
                screen.noFriendTxt = root.Find<Text>("Window/Tray/Empty");
            }};
}

void InviteListBoardManager::OnStart() {
    Pop(*window, 0.7f);
    btnQuit->onClick.Subscribe(this, &InviteListBoardManager::Quit);
    OnLoadFriendList();
    // The cards exist before the first refresh can arrive. Without a panel the list still loads,
    // but its buttons stay off, as RoomHasFreeSeat then returns false.
    if (const auto panel = RoomPanelController::Instance())
        panel->OnRefreshUI.Subscribe(this, &InviteListBoardManager::UpdateListInviteButtons);
}

// Leaving the panel here and not in Quit covers every way the screen can be destroyed. The panel
// is looked up again because it may be gone by now.
void InviteListBoardManager::OnDestroy() {
    if (const auto panel = RoomPanelController::Instance()) {
        panel->OnRefreshUI.Unsubscribe(this);
        panel->EnableInviteBtn();
    }
    FastSingleton::OnDestroy();
}

void InviteListBoardManager::Quit() {
    Scenes::Instance().Unload(SceneName::INVITE_LIST);
}

// Ends in one of three ways: the sign-in message for a guest, the cards, or the message that there
// are no friends. It appends to listInviteCards without clearing it, so it is meant to run once
// for each opened screen.
void InviteListBoardManager::OnLoadFriendList() {
    const bool guest =
        AuthenticationManager::Instance().IsGuest() || IsGuestUserId(FirebasePlayer::Instance().userId());
    noFriendTxt->SetActive(false);
    if (guest) {
        noFriendTxt->text = msg_no_login;
        noFriendTxt->SetActive(true);
        return;
    }
    for (const PlayerFriendData& link : FirebasePlayer::Instance().playerData->friendListDatas) {
        // Links in any other status get no card, so a player whose links are all still unaccepted
        // sees msg_no_friend.
        if (link.friendData.status != FriendStatus::ACCEPTED) continue;
        auto& card =
            Instantiate(InviteRoomCardUI::Recipe(), {.parent = *scrollViewContent}).Require<InviteRoomCardUI>();
        card.SetData(link.friendId, link.friendData);
        listInviteCards.emplace_back(card);
    }
    if (!listInviteCards.empty()) return;
    noFriendTxt->text = msg_no_friend;
    noFriendTxt->SetActive(true);
}

void InviteListBoardManager::UpdateListInviteButtons() {
    for (const Ref<InviteRoomCardUI>& card : listInviteCards) {
        if (card) card->UpdateInviteButton();
    }
}

}  // namespace game::social
