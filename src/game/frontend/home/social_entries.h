// The home screen's ways to the friends and the ranking, and what reaches the player there from friends: requests,
// one at a time, and calls to join a room. Part of the top bar.
#pragma once

#include "game/foundation/singleton.h"
#include "game/frontend/account/login_screen.h"
#include "game/frontend/home/ui_sequence_controller.h"
#include "game/social/friend_invite_popup.h"
#include "game/social/room_invite_popup.h"

namespace game::frontend {

class SocialEntries : public FastSingleton<SocialEntries> {
public:
    // For an object made from "home/top_bar", and the scene it is in.
    static void Wire(Object& bar, Object& scene);

    void SwitchStateTo(UIState state) const;
    // Shows the next request, or with none queued, the marker of open requests.
    void CheckShowPopupFriendInvite();
    void ShowPopupFriendInvite();
    void SetRedDot(bool active) const;

    Ref<FriendInvitePopup> friendInvitePopup;
    Ref<RoomInvitePopup> roomInvitePopup;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OpenFriends();
    void OpenRanking();
    // False, with the sign-in panel and the event, for a guest.
    bool AskGuestToSignIn(const std::string& guestEvent) const;
    void HandleRoomInviteChange(const cloud::Result<cloud::Snapshot>& invite);

    Ref<Object> group;
    Ref<Button> friendButton;
    Ref<Button> rankingButton;
    Ref<Object> redDot;
    Ref<RequireLoginPanel> requireLoginPanel;
    cloud::Listener roomInviteReference;
    std::vector<std::string> listInvited;  // the session ids of the invites shown
};

}  // namespace game::frontend
