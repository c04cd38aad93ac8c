/*
 * Connects the player's records, sign-in, room panel, app pauses and matches to the friend
 * database and the crown boards. StartSocialServices only subscribes handlers and sets one hook;
 * the work happens later, when those events are raised. IsSignedIn keeps guests out of loading
 * friends, updating names, reporting pauses and collecting suggestions.
 */
#include "game/social/social_services.h"

#include "game/core/match/match_hooks.h"
#include "game/core/players/base_player_controller.h"
#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/data/cloud/firebase_sdk.h"
#include "game/room/lobby/room_panel_controller.h"
#include "game/social/friend_database.h"
#include "game/social/leader_board_db.h"
#include "platform/cloud/protocol/tree.h"

namespace game::social {
namespace {

// Both tests must pass, as either the sign-in state or the user id can mark a guest.
bool IsSignedIn() {
    return !AuthenticationManager::Instance().IsGuest() && !IsGuestUserId(FirebasePlayer::Instance().userId());
}

void FollowRecords(FriendDatabase& friends) {
    FirebasePlayer& player = FirebasePlayer::Instance();
    player.onRecordsLoaded.Subscribe(&friends, [&friends] {
        // A guest's records clear the list, so friends of an account used before do not stay. The
        // cast to void gives both branches the same type, which the conditional needs.
        IsSignedIn() ? void(friends.StartRoutine(friends.InitListFriends())) : friends.RemoveListFriends();
    });
    player.onAvatarSaved.Subscribe(&friends, &FriendDatabase::UpdateMyAvatarInFriendList);
    // The handler does not test for a guest itself, because LeaderBoardDB::SubmitScore turns the
    // guest id away.
    player.onCrownChange.Subscribe(&friends, [&friends](int crown) {
        friends.UpdateMyCrownInFriendList(crown);
        LeaderBoardDBCollection::Instance().SubmitScore(FirebasePlayer::Instance().GetUserRankingDTO());
    });
    player.onSwitchedToGuest.Subscribe(&friends, &FriendDatabase::RemoveListFriends);
}

// Friends see when the player left, by the server's clock, and when the player is back.
void FollowPresence(FriendDatabase& friends) {
    AuthenticationManager::Instance().OnProfileUpdated.Subscribe(&friends, [&friends] {
        if (IsSignedIn()) friends.UpdateMyNameInFriendList(FirebasePlayer::Instance().DisplayName());
    });
    AuthenticationManager::Instance().onSigningOut.Subscribe(&friends, [&friends] {
        // The id is read at this moment, so the event has to be raised while it is still that of
        // the player who is leaving.
        friends.UpdateLastTimeOnline(FirebasePlayer::Instance().userId(), cloud::ServerTimestamp());
        friends.RemoveListFriends();
    });
    RoomPanelEvents::Instance().onOpened.Subscribe(
        &friends, [&friends] { friends.UpdateOnlineStatusInFriendList(kOnlineInRoom); });
    friends.onFriendsChanged.Subscribe(&friends, &FriendDatabase::UpdateLastTimeOnlineOnDisconnect);
    // A pause writes a time and a return writes a state, which is how the invite cards tell
    // someone who is away from someone in the menus or a room. The isInMenus callback may be
    // unset, and then the player counts as being in a room.
    FirebaseSDK::Instance().onPauseChanged.Subscribe(&friends, [&friends](bool paused) {
        if (!IsSignedIn()) return;
        if (paused) return friends.UpdateLastTimeOnline(FirebasePlayer::Instance().userId(), cloud::ServerTimestamp());
        friends.UpdateOnlineStatusInFriendList(friends.isInMenus && friends.isInMenus() ? kOnlineInMenus
                                                                                        : kOnlineInRoom);
    });
}

// Only people are suggested: a bot has no account, a guest cannot be asked, and friends are friends already.
void SuggestCoPlayers(const std::vector<Ref<BasePlayerController>>& players) {
    if (!IsSignedIn()) return;
    FriendDatabase& friends = FriendDatabase::Instance();
    for (const Ref<BasePlayerController>& player : players) {
        // Empty references are skipped before the id is read from the player.
        if (!player || !friends.CheckUserCanAddFriend(player->firebaseId.Get())) continue;
        friends.StoreSuggestData({player->firebaseId.Get(), player->avatarIndex.Get(), player->playerName.Get(), 1});
    }
}

}  // namespace

// Subscribing before the data services start means the first loaded records are not missed. A
// second call would subscribe the lambdas again. The handlers hold a reference to the friend
// database, so it must outlive the events.
void StartSocialServices() {
    FriendDatabase& friends = FriendDatabase::Instance();
    FollowRecords(friends);
    FollowPresence(friends);
    MatchHooks::Instance().metPlayers = SuggestCoPlayers;
}

}  // namespace game::social
