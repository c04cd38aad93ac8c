/*
 * Runs the friends and ranking buttons of the top bar and brings friend requests and room invites
 * to the player as popups. Requests come from the queue in FriendDatabase, whose events lead to
 * CheckShowPopupFriendInvite or straight to ShowPopupFriendInvite. Room invites come from a cloud
 * listener that OnStart sets up for signed-in players and OnDestroy removes. Wire has to run
 * before OnStart, which already uses the buttons, the red dot and the popup.
 */
#include "game/frontend/home/social_entries.h"

#include "game/core/match/scene_name.h"
#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/cloud/firebase_sdk.h"
#include "game/kit/home_hooks.h"
#include "platform/engine/scenes.h"

namespace game::frontend {
namespace {

// Either sign is enough: the state of the sign-in, or a user id that has the form of a guest's.
bool IsGuest() {
    return AuthenticationManager::Instance().IsGuest() || IsGuestUserId(FirebasePlayer::Instance().userId());
}

}  // namespace

void SocialEntries::Wire(Object& bar, Object& scene) {
    auto& entries = bar.Add<SocialEntries>();
    entries.group = bar.Find("Social");
    entries.friendButton = bar.Find<Button>("Social/Friends");
    entries.rankingButton = bar.Find<Button>("Social/Ranking");
    entries.redDot = bar.Find("Social/Friends/RedDot");
    // The popups hang from the scene and not from the bar's group, so they can still appear on
    // panels where SwitchStateTo hides the group.
    entries.friendInvitePopup =
        Instantiate(FriendInvitePopup::Recipe(), {.parent = scene}).Require<FriendInvitePopup>();
    entries.roomInvitePopup = Instantiate(RoomInvitePopup::Recipe(), {.parent = scene}).Require<RoomInvitePopup>();
    entries.requireLoginPanel =
        Instantiate(RequireLoginPanel::Recipe(), {.parent = scene}).Require<RequireLoginPanel>();
}

void SocialEntries::OnCreate() {
    FastSingleton::OnCreate();
    // The hook can be called after this bar is gone, so it keeps no pointer and looks the instance
    // up at each call.
    HomeHooks::Instance().setFriendsRedDot = [](bool active) {
        if (const auto bar = Instance()) bar->SetRedDot(active);
    };
}

void SocialEntries::OnStart() {
    redDot->SetActive(false);
    friendButton->onClick.Subscribe(this, &SocialEntries::OpenFriends);
    rankingButton->onClick.Subscribe(this, &SocialEntries::OpenRanking);
    // OpenFriends and OpenRanking disable their button before loading. It comes back here, once
    // the scene of that name is loaded.
    Scenes::Instance().onLoaded.Subscribe(this, [this](const std::string& name, LoadMode) {
        if (name == SceneName::FRIEND_LIST) friendButton->interactable = true;
        if (name == SceneName::RANKING) rankingButton->interactable = true;
    });

    FriendDatabase& friends = FriendDatabase::Instance();
    friends.isInMenus = [] { return static_cast<bool>(SocialEntries::Instance()); };
    friends.onRequestQueued.Subscribe(this, &SocialEntries::ShowPopupFriendInvite);
    friends.onFriendsChanged.Subscribe(this, &SocialEntries::CheckShowPopupFriendInvite);
    // Lets the popup ask for the next request without knowing this class.
    friendInvitePopup->checkAgain = [this] { CheckShowPopupFriendInvite(); };
    // What follows needs an account and a database. The buttons and the queue are already
    // connected by now, so a guest can still tap and be asked to sign in.
    if (IsGuest() || !FirebaseSDK::GetDatabase()) return;

    roomInviteReference = FirebaseSDK::GetDatabase()->OnValue(
        FriendDatabase::GetRoomInviteReference(), this, [this](const auto& invite) { HandleRoomInviteChange(invite); });
    CheckShowPopupFriendInvite();
    friends.UpdateOnlineStatusInFriendList(kOnlineInMenus);
}

void SocialEntries::OnDestroy() {
    roomInviteReference.Remove();
    FastSingleton::OnDestroy();
}

void SocialEntries::SwitchStateTo(UIState state) const {
    group->SetActive(state == UIState::Home);
}

void SocialEntries::CheckShowPopupFriendInvite() {
    // The request on show stays in the queue while its popup is open, so a requester who is
    // missing from it means that the popup is out of date.
    const auto& queue = FriendDatabase::Instance().QueuePendingFriendDatas();
    // Answered elsewhere, withdrawn, or the player has signed out.
    if (friendInvitePopup->IsOpen() &&
        std::ranges::find(queue, friendInvitePopup->Requester(), &SuggestInviteData::userId) == queue.end()) {
        friendInvitePopup->ClosePopup();
    }
    // With the popup still open for a valid request this changes nothing, since
    // ShowPopupFriendInvite returns early.
    if (!queue.empty()) return ShowPopupFriendInvite();
    // An empty queue does not prove that no request is open, so the database is asked, and the dot
    // follows when the answer comes.
    StartRoutine([this]() -> Routine {
        const bool open = co_await FriendDatabase::Instance().CheckHasInvites();
        SetRedDot(open);
    });
}

void SocialEntries::ShowPopupFriendInvite() {
    const auto& queue = FriendDatabase::Instance().QueuePendingFriendDatas();
    if (queue.empty() || friendInvitePopup->IsOpen()) return;
    // The entry is read and not removed: CheckShowPopupFriendInvite looks for it there as long as
    // the popup is open.
    friendInvitePopup->Show(queue.front());
    SetRedDot(true);
}

void SocialEntries::SetRedDot(bool active) const {
    redDot->SetActive(active);
}

// Returns true when the player is a guest and has been shown the sign-in panel, and the caller
// must then stop. For a signed-in player it does nothing and returns false.
bool SocialEntries::AskGuestToSignIn(const std::string& guestEvent) const {
    if (!IsGuest()) return false;
    CoreAnalytic::LogEvent(guestEvent);
    requireLoginPanel->Show();
    return true;
}

void SocialEntries::OpenFriends() {
    if (AskGuestToSignIn("friends_button_click_guest")) return;
    friendButton->interactable = false;
    Scenes::Instance().Load(SceneName::FRIEND_LIST, LoadMode::Additive);
    CoreAnalytic::LogEvent("friends_button_click_auth");
}

void SocialEntries::OpenRanking() {
    CoreAnalytic::LogEvent("leader_board_click");
    if (AskGuestToSignIn("leader_board_click_guest")) return;
    CoreAnalytic::LogEvent("leader_board_click_auth_user");
    rankingButton->interactable = false;
    Scenes::Instance().Load(SceneName::RANKING, LoadMode::Additive);
}

void SocialEntries::HandleRoomInviteChange(const cloud::Result<cloud::Snapshot>& invite) {
    if (!invite) return Log::Error("{}", invite.GetError().message);
    // A removed invite also arrives as a change, with nothing in it to show.
    if (!invite->Exists()) return;
    InviteRoomData data;
    try {
        data = invite->As<InviteRoomData>();
    } catch (const std::exception& error) {
        return Log::Warning("An invite that cannot be read is ignored: {}", error.what());
    }
    // Invites from rooms without a game session all carry an empty session id, so those are told apart by code.
    const std::string seen = data.sessionId.empty() ? "code:" + data.roomCode : data.sessionId;
    // The same invite can be reported again, so one already shown is skipped for as long as this
    // bar lives. An invite that arrives while the popup is open is dropped without being
    // remembered, so a later report of it can still be shown.
    if (!roomInvitePopup || roomInvitePopup->IsOpen() || std::ranges::count(listInvited, seen) > 0) return;
    listInvited.push_back(seen);
    roomInvitePopup->Show(data);
}

}  // namespace game::frontend
