/*
 * Puts one friend request before the player and turns the answer into a database call. Show fills
 * the window and remembers who is asking. Each answer closes the popup and ends in OnCompleted,
 * which takes the request off the queue and lets checkAgain bring up the next.
 */
#include "game/social/friend_invite_popup.h"

#include "game/core/board/pop.h"
#include "game/kit/small_popups.h"
#include "game/social/friend_cards.h"

namespace game::social {
namespace {

void Dim(bool on) {
    if (const auto shadow = Shadow::Instance(); shadow && shadow->image) shadow->image->SetEnabled(on);
}

}  // namespace

Template FriendInvitePopup::Recipe() {
    return {"social/request_popup", [](Object& root) {
                auto& popup = root.Add<FriendInvitePopup>();
                popup.btnQuit = root.Find<Button>("Window/Close");
                popup.btnAccept = root.Find<Button>("Window/Buttons/Accept");
                popup.btnReject = root.Find<Button>("Window/Buttons/Reject");
                popup.imgAvatar = root.Find<Image>("Window/Avatar/Picture");
                popup.txtName = root.Find<Text>("Window/Name");
                root.Hide();
            }};
}

void FriendInvitePopup::OnStart() {
    btnQuit->onClick.Subscribe(this, &FriendInvitePopup::OnQuitPopup);
    btnAccept->onClick.Subscribe(this, &FriendInvitePopup::OnAccept);
    btnReject->onClick.Subscribe(this, &FriendInvitePopup::OnReject);
}

void FriendInvitePopup::Show(const SuggestInviteData& request) {
    userId = request.userId;
    imgAvatar->sprite = AvatarPicture(request.avatarId);
    txtName->text = request.name;
    Self().Show();
    Pop(Self().Find("Window"), 0.7f);
    Dim(true);
}

void FriendInvitePopup::ClosePopup() {
    Self().Hide();
    Dim(false);
}

void FriendInvitePopup::OnAccept() {
    // Closed before the database call: checkAgain may show the next request from the completion,
    // and closing afterwards would hide that one.
    ClosePopup();
    FriendDatabase::Instance().AcceptFriend(userId, Answered());
}

void FriendInvitePopup::OnReject() {
    ClosePopup();
    FriendDatabase::Instance().DeleteFriendData(userId, Answered());
}

void FriendInvitePopup::OnQuitPopup() {
    ClosePopup();
    FriendDatabase::Instance().UpdateFriendStatus(userId, FriendStatus::PENDING);
    OnCompleted(userId);
}

// Copies userId now, because Show may have put another requester there by the time the write
// finishes. The request leaves the queue even if the popup is gone by then, and whether or not the
// write succeeded.
FriendDatabase::Completion FriendInvitePopup::Answered() {
    return [self = Ref(this), requester = userId](bool) {
        if (self) return self->OnCompleted(requester);
        FriendDatabase::Instance().RemovePendingRequest(requester);
    };
}

void FriendInvitePopup::OnCompleted(const std::string& requester) {
    // Removed before checkAgain, which could otherwise find the same request still queued. From
    // OnQuitPopup, requester refers to userId itself, which a new Show overwrites.
    FriendDatabase::Instance().RemovePendingRequest(requester);
    if (checkAgain) checkAgain();
}

}  // namespace game::social
