/*
 * Keeps the player's friend links in the cloud database and mirrors them in `friendListDatas`. A
 * link is a pair of records: the one under my node describes the friend, and the one under the
 * friend's node describes me. Requests, acceptances and changes of my name, avatar, crowns or
 * online time are therefore written to the friend's node, while listeners on my own node bring in
 * what friends write. InitListFriends loads the list and starts the listeners, and
 * RemoveListFriends undoes both. Screens learn of changes through `onFriendsChanged` and
 * `onRequestQueued`.
 */
#include "game/social/friend_database.h"

#include <algorithm>
#include <chrono>

#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/data/cloud/firebase_sdk.h"
#include "game/kit/notification_controller.h"

namespace game::social {
namespace {

constexpr char kPlayers[] = "userDatas/usersActiveData";
constexpr char kInviteRecord[] = "roomData";

cloud::Error NotOpen() {
    return {cloud::ErrorCode::Unavailable, "The database is not open."};
}

NotificationController& Notices() {
    return *NotificationController::Instance();
}

std::vector<PlayerFriendData> ReadLinks(const cloud::Snapshot& node) {
    std::vector<PlayerFriendData> links;
    for (const cloud::Snapshot& child : node.Children()) {
        // Children that cannot be read as a link are left out of the result but stay in the
        // database.
        if (const auto data = FriendDatabase::ConvertToFriendData(child)) links.push_back({child.key, *data});
    }
    return links;
}

}  // namespace

bool FriendDatabase::IsFriendId(std::string_view id) {
    // An id becomes one segment of a database path, so it is checked before a path for another
    // player is built from it. SaveMyDataToFriend does not check again and relies on its callers.
    return cloud::IsValidKey(id) && id.find('.') == id.npos;
}

std::optional<FriendData> FriendDatabase::ConvertToFriendData(const cloud::Snapshot& snapshot) {
    if (!snapshot.Exists() || !snapshot.value.IsObject()) return std::nullopt;
    try {
        auto data = snapshot.As<FriendData>();
        const auto status = static_cast<int>(data.status);
        // The status arrives as a plain number and could lie outside the enum, where later
        // comparisons would match no known state. Such a record counts as unreadable.
        if (status < 0 || status > static_cast<int>(FriendStatus::ACCEPTED)) return std::nullopt;
        return data;
    } catch (const std::exception& error) {
        // A member of the wrong type ends here. The caller sees the same empty result as for a
        // missing record, and the log keeps the difference.
        Log::Warning("The link record {} cannot be read: {}", snapshot.key, error.what());
        return std::nullopt;
    }
}

std::string FriendDatabase::MyId() {
    return FirebasePlayer::Instance().userId();
}

bool FriendDatabase::IsGuest() {
    // Either sign is enough: the state of the sign-in or the form of the id.
    return AuthenticationManager::Instance().IsGuest() || IsGuestUserId(MyId());
}

cloud::Database* FriendDatabase::DatabaseOrNull() {
    return FirebaseSDK::GetDatabase();
}

std::string FriendDatabase::GetFriendReference() {
    return fmt::format("{}/{}", FRIEND_DATA_PATH, MyId());
}

std::string FriendDatabase::GetFriendDataReference(const std::string& friendId) {
    // This record is the friend's description of themselves, kept under my node.
    return fmt::format("{}/{}", GetFriendReference(), friendId);
}

std::string FriendDatabase::Member(const std::string& friendId, std::string_view member) {
    return fmt::format("{}/{}", GetFriendDataReference(friendId), member);
}

std::string FriendDatabase::GetRoomInviteReference() {
    return fmt::format("{}/{}/{}", INVITE_DATA_PATH, MyId(), kInviteRecord);
}

// Sets one path, and a null value deletes what is there. `completed` may be empty. Without a
// database it is called with false before this method returns; otherwise it follows when the
// result arrives.
void FriendDatabase::Write(const std::string& path, Json value, Completion completed) {
    cloud::Database* database = DatabaseOrNull();
    if (!database) {
        Log::Info("Save data when database not initialized");
        if (completed) completed(false);
        return;
    }
    database->Set(path, std::move(value))
        .Then(this, [path, completed = std::move(completed)](const cloud::Result<>& result) {
            if (!result) Log::Error("Writing {} failed: {}", path, result.GetError().message);
            if (completed) completed(result.Ok());
        });
}

void FriendDatabase::AddFriend(std::string userId, Completion completed) {
    // An empty completion is replaced by one that does nothing, so the routine can call it on all
    // its paths without a check.
    StartRoutine(RunAddFriend(std::move(userId), completed ? std::move(completed) : [](bool) {}));
}

// Takes its arguments by value, because the routine goes on after the caller's own variables are
// gone. It checks the id locally, then that the player exists, then whether that player has
// already written a link to me, and each exit reports through `completed`.
Routine FriendDatabase::RunAddFriend(std::string userId, Completion completed) {
    const auto wrongId = [&] {
        completed(false);
        Notices().ShowToastWrongFriendId();
    };
    // These checks need no network, so a mistyped id, my own or a guest's is turned down at once.
    if (!IsFriendId(userId) || userId == MyId() || IsGuestUserId(userId)) co_return wrongId();

    const cloud::Result<bool> exists = co_await CheckIdExisted(userId);
    // A failed read says nothing about the id, so it is reported as a network problem and not as a
    // wrong id.
    if (!exists) {
        completed(false);
        co_return Notices().ShowNetworkNotification();
    }
    if (!*exists) co_return wrongId();

    const auto theirs = co_await GetPlayerAddFriend(userId);
    if (!theirs) {
        completed(false);
        co_return Notices().ShowNetworkNotification();
    }
    // The link already stands, so this counts as success and nothing is written.
    if (theirs->has_value() && (*theirs)->status == FriendStatus::ACCEPTED) {
        completed(true);
        co_return Notices().ShowToastAlreadyFriend();
    }
    const auto toastOnSuccess = [completed](bool sent) {
        if (sent) Notices().ShowToastInviteFriendSuccess();
        completed(sent);
    };
    // The other player has already asked, so adding them back accepts that request and sends no
    // second one.
    if (theirs->has_value()) co_return AcceptFriend(userId, toastOnSuccess);
    // A new request is my own record with status NONE under the other player's node, where their
    // listener finds it.
    SaveMyDataToFriend(userId, FriendStatus::NONE, kOnlineInMenus, toastOnSuccess);
}

void FriendDatabase::AddSuggestFriend(const std::string& userId, Completion completed) {
    const auto found = std::ranges::find(listSuggestDatas, userId, &SuggestInviteData::userId);
    // The suggestion goes at once, whatever becomes of the request.
    if (found != listSuggestDatas.end()) listSuggestDatas.erase(found);
    AddFriend(userId, std::move(completed));
}

void FriendDatabase::AcceptFriend(const std::string& userId, Completion completed) {
    if (!IsFriendId(userId)) {
        if (completed) completed(false);
        return;
    }
    // The other side may claim the link only once mine says so, so my record goes first.
    SaveMyDataToFriend(userId, FriendStatus::ACCEPTED, kOnlineInMenus,
                       [this, userId, completed = std::move(completed)](bool saved) {
                           // Runs after my record has reached the friend, so a failed write leaves
                           // the request open. The new status comes back through the friend's
                           // listener, which takes the request off the queue.
                           if (saved) UpdateFriendStatus(userId, FriendStatus::ACCEPTED);
                           if (completed) completed(saved);
                       });
}

// Writes the whole record that describes me under the other player's node, replacing the one
// there. `userId` must already have passed IsFriendId.
void FriendDatabase::SaveMyDataToFriend(const std::string& userId, FriendStatus status, double online,
                                        Completion completed) {
    const FirebasePlayer& me = FirebasePlayer::Instance();
    const FriendData mine{.avatarId = me.GetAvatarID(),
                          .name = me.DisplayName(),
                          .crown = me.playerData->playerProgressData.crown,
                          .status = status,
                          .lastTimeOnline = online};
    Write(fmt::format("{}/{}/{}", FRIEND_DATA_PATH, userId, MyId()), ToJson(mine), std::move(completed));
}

void FriendDatabase::UpdateFriendStatus(const std::string& userId, FriendStatus status) {
    // Changes the friend's record under my own node, the opposite side from SaveMyDataToFriend.
    if (IsFriendId(userId)) Write(Member(userId, "status"), static_cast<int>(status), {});
}

void FriendDatabase::DeleteFriendData(const std::string& userId, Completion completed) {
    if (!IsFriendId(userId)) {
        if (completed) completed(false);
        return;
    }
    // Forgetting comes first, so the listener is gone before the deletion could come back through
    // it. The local list drops the friend even if the write then fails.
    Forget(userId);
    Write(GetFriendDataReference(userId), nullptr, std::move(completed));
}

Routine FriendDatabase::DeleteAllFriendsData() {
    // Collected before the local list is cleared, because the ids are still needed to reach the
    // other side of each link.
    std::vector<std::string> ids;
    for (const PlayerFriendData& link : FirebasePlayer::Instance().playerData->friendListDatas) {
        ids.push_back(link.friendId);
    }
    for (auto& [id, listener] : dictFriendDataReference) listener.Remove();
    dictFriendDataReference.clear();
    FirebasePlayer::Instance().playerData->friendListDatas.clear();
    queuePendingFriendDatas.clear();
    onFriendsChanged();

    // A node that cannot be read, because it is out of reach or holds too much, is cleared all the same, and the
    // links known here are dropped on the other side too.
    const cloud::Result<cloud::Snapshot> node = co_await FirebaseSDK::GetData(GetFriendReference());
    if (node) {
        for (const cloud::Snapshot& child : node->Children()) ids.push_back(child.key);
    }
    // `unique` drops only neighbouring duplicates, so the ids must be sorted first: a, b from the
    // local list and b, c from the node become a, b, b, c and then a, b, c.
    std::ranges::sort(ids);
    const auto repeated = std::ranges::unique(ids);
    ids.erase(repeated.begin(), repeated.end());
    for (const std::string& id : ids) {
        // A key that is no valid id is skipped here, and the write to my whole node below removes
        // it with the rest.
        if (IsFriendId(id)) Write(fmt::format("{}/{}/{}", FRIEND_DATA_PATH, id, MyId()), nullptr, {});
    }
    Write(GetFriendReference(), nullptr, {});
}

Task<cloud::Result<bool>> FriendDatabase::CheckIdExisted(std::string userId) {
    // A malformed id is answered with "does not exist" and a closed database with an error;
    // RunAddFriend shows a different notice for each.
    if (!IsFriendId(userId)) co_return false;
    cloud::Database* database = DatabaseOrNull();
    if (!database) co_return NotOpen();
    co_return co_await database->Exists(fmt::format("{}/{}", kPlayers, userId));
}

// Has three outcomes: an error when the read fails, an empty value when there is no readable link,
// and the link itself.
Task<cloud::Result<std::optional<FriendData>>> FriendDatabase::GetPlayerAddFriend(std::string userId) {
    const cloud::Result<cloud::Snapshot> link = co_await FirebaseSDK::GetData(GetFriendDataReference(userId));
    if (!link) co_return link.GetError();
    co_return ConvertToFriendData(*link);
}

bool FriendDatabase::CheckUserCanAddFriend(std::string_view userId) const {
    if (!IsFriendId(userId) || userId == MyId() || IsGuestUserId(userId)) return false;
    // Looks at accepted friends in the local list alone, without a network call. A player whose
    // request is still open can therefore be added.
    return std::ranges::count(GetListFriendIds(), userId) == 0;
}

bool FriendDatabase::IsGuestPlayer(const SuggestInviteData& data) {
    return IsGuestUserId(data.userId);
}

Task<std::vector<PlayerFriendData>> FriendDatabase::GetAllFriendsData() {
    const cloud::Result<cloud::Snapshot> node = co_await FirebaseSDK::GetData(GetFriendReference());
    // A failed read gives an empty list, which callers cannot tell from a player without links.
    co_return node ? ReadLinks(*node) : std::vector<PlayerFriendData>{};
}

Task<bool> FriendDatabase::CheckHasInvites() {
    const std::vector<PlayerFriendData> links = co_await GetAllFriendsData();
    co_return std::ranges::any_of(links, [](const PlayerFriendData& link) {
        return IsValid(link.friendData) && link.friendData.status != FriendStatus::ACCEPTED;
    });
}

std::vector<std::string> FriendDatabase::GetListFriendIds() const {
    std::vector<std::string> ids;
    for (const PlayerFriendData& link : FirebasePlayer::Instance().playerData->friendListDatas) {
        if (link.friendData.status == FriendStatus::ACCEPTED) ids.push_back(link.friendId);
    }
    return ids;
}

Routine FriendDatabase::InitListFriends() {
    if (IsGuest()) co_return RemoveListFriends();
    // Drops the listeners and lists of an earlier start, so a repeated call does not leave two
    // sets of listeners.
    RemoveListFriends();
    const std::string me = MyId();
    // RemoveListFriends resets this, so a sign-out during the read is noticed below as well as a
    // change of user.
    listeningAs = me;
    std::vector<PlayerFriendData> links = co_await GetAllFriendsData();
    // Another sign-in while the node was being read.
    if (listeningAs != me || MyId() != me) co_return;
    // Invalid links are kept out of the list here. HandleFriendAdded deletes them from the
    // database when it receives them.
    std::erase_if(links, [](const PlayerFriendData& link) { return !IsValid(link.friendData); });
    // The list is in place before the listener starts, because the database also reports the
    // children that already exist. `links` is copied, as the loop below still needs it.
    FirebasePlayer::Instance().playerData->friendListDatas = links;
    if (cloud::Database* database = DatabaseOrNull()) {
        friendReference =
            database->OnChildAdded(GetFriendReference(), this, [this](const auto& child) { HandleFriendAdded(child); });
    }
    for (const PlayerFriendData& link : links) Watch(link.friendId);
    onFriendsChanged();
}

void FriendDatabase::RemoveListFriends() {
    // The listeners go before the lists, so that no late event fills them again.
    for (auto& [id, listener] : dictFriendDataReference) listener.Remove();
    dictFriendDataReference.clear();
    friendReference.Remove();
    friendReference = {};
    listeningAs.reset();
    FirebasePlayer::Instance().playerData->friendListDatas.clear();
    queuePendingFriendDatas.clear();
    listSuggestDatas.clear();
    onFriendsChanged();
}

void FriendDatabase::Watch(const std::string& friendId) {
    cloud::Database* database = DatabaseOrNull();
    // InitListFriends and HandleFriendAdded can both ask for the same friend; the check keeps it
    // to one listener each.
    if (!database || dictFriendDataReference.contains(friendId)) return;
    dictFriendDataReference[friendId] =
        database->OnValue(GetFriendDataReference(friendId), this,
                          [this, friendId](const auto& value) { HandleFriendDataChanged(friendId, value); });
}

// Removes a friend from local state only: the listener, the list entry and an open request. The
// database is left to the caller, since the record may already be gone there.
void FriendDatabase::Forget(const std::string& friendId) {
    if (const auto found = dictFriendDataReference.find(friendId); found != dictFriendDataReference.end()) {
        found->second.Remove();
        dictFriendDataReference.erase(found);
    }
    FirebasePlayer::Instance().playerData->RemoveFriendData(friendId);
    std::erase_if(queuePendingFriendDatas,
                  [&](const SuggestInviteData& request) { return request.userId == friendId; });
    onFriendsChanged();
}

void FriendDatabase::Enqueue(const std::string& friendId, const FriendData& data) {
    // A player has at most one open request in the queue. A repeated event keeps the first entry
    // and does not announce it again.
    if (std::ranges::find(queuePendingFriendDatas, friendId, &SuggestInviteData::userId) !=
        queuePendingFriendDatas.end())
        return;
    queuePendingFriendDatas.push_back({friendId, data.avatarId, data.name, 0});
    onRequestQueued();
}

void FriendDatabase::HandleFriendAdded(const cloud::Result<cloud::Snapshot>& child) {
    if (!child) return Log::Error("{}", child.GetError().message);
    if (!child->Exists() || !IsFriendId(child->key)) return;
    const std::optional<FriendData> data = ConvertToFriendData(*child);
    // An unreadable or invalid record is deleted from my node, so it does not return at the next
    // start.
    if (!data || !IsValid(*data)) return DeleteFriendData(child->key, {});

    // A link that is already listed is not watched again, but the two status checks below still
    // apply to it.
    if (FirebasePlayer::Instance().playerData->AddFriendData({child->key, *data})) {
        Watch(child->key);
        onFriendsChanged();
    }
    if (data->status == FriendStatus::NONE) Enqueue(child->key, *data);
    if (data->status == FriendStatus::ACCEPTED) {
        // The other side has accepted, so my full record goes back to confirm it. For links that
        // existed before the listener started, this also refreshes my name, avatar, crowns and
        // online state on their side.
        SaveMyDataToFriend(child->key, FriendStatus::ACCEPTED, CurrentOnlineValue(), {});
    }
}

void FriendDatabase::HandleFriendDataChanged(const std::string& friendId, const cloud::Result<cloud::Snapshot>& value) {
    if (!value) return Log::Error("{}", value.GetError().message);
    // Rejected or dropped by the other side.
    if (!value->Exists()) return Forget(friendId);
    const std::optional<FriendData> data = ConvertToFriendData(*value);
    if (!data || !IsValid(*data)) return DeleteFriendData(friendId, {});
    FirebasePlayer::Instance().playerData->UpdateFriendData({friendId, *data});
    // Answered here or on another of the player's devices.
    data->status == FriendStatus::NONE ? Enqueue(friendId, *data) : RemovePendingRequest(friendId);
    onFriendsChanged();
}

// Writes one member of the record that describes `ofUser` under the node of each accepted friend.
// All paths go out in a single update, so there is one result to check and not one per friend.
void FriendDatabase::PushToFriends(std::string_view member, const Json& value, const std::string& ofUser) {
    cloud::Database* database = DatabaseOrNull();
    const std::vector<std::string> friends = GetListFriendIds();
    if (!database || friends.empty() || !IsFriendId(ofUser)) return;
    Json::Members valuesByPath;
    for (const std::string& friendId : friends) {
        valuesByPath.emplace_back(fmt::format("{}/{}/{}/{}", FRIEND_DATA_PATH, friendId, ofUser, member), value);
    }
    database->Update(std::move(valuesByPath)).Then(this, [member = std::string(member)](const cloud::Result<>& done) {
        if (!done) Log::Error("Telling friends of the new {} failed: {}", member, done.GetError().message);
    });
}

void FriendDatabase::UpdateMyNameInFriendList(const std::string& name) {
    if (!IsGuest()) PushToFriends("name", name, MyId());
}

void FriendDatabase::UpdateMyAvatarInFriendList(const std::string& avatarId) {
    if (!IsGuest()) PushToFriends("avatarId", avatarId, MyId());
}

void FriendDatabase::UpdateMyCrownInFriendList(int crown) {
    if (!IsGuest()) PushToFriends("crown", crown, MyId());
}

void FriendDatabase::UpdateOnlineStatusInFriendList(double status) {
    if (!IsGuest()) UpdateLastTimeOnline(MyId(), status);
}

void FriendDatabase::UpdateLastTimeOnline(const std::string& userId, const Json& value) {
    PushToFriends("lastTimeOnline", value, userId);
}

// Registers with the server what to write once this client's connection ends, since the client
// itself can no longer do so then.
void FriendDatabase::UpdateLastTimeOnlineOnDisconnect() {
    cloud::Database* database = DatabaseOrNull();
    if (!database) return;
    // While nobody is listened for, or for a guest, the list is empty. If the last registration
    // had friends in it, the empty one is still sent.
    std::vector<std::string> friends = listeningAs && !IsGuest() ? GetListFriendIds() : std::vector<std::string>{};
    // The registration depends only on who the friends are, so repeated calls with the same list
    // cost nothing.
    if (friends == toldOnDisconnect) return;
    Json::Members valuesByPath;
    for (const std::string& friendId : friends) {
        // The server fills in the time when the write happens, not when it is registered.
        valuesByPath.emplace_back(fmt::format("{}/{}/{}/lastTimeOnline", FRIEND_DATA_PATH, friendId, MyId()),
                                  cloud::ServerTimestamp());
    }
    toldOnDisconnect = std::move(friends);
    database->UpdateOnDisconnect(std::move(valuesByPath));
}

void FriendDatabase::StoreSuggestData(SuggestInviteData data) {
    const auto known = std::ranges::find(listSuggestDatas, data.userId, &SuggestInviteData::userId);
    if (known != listSuggestDatas.end()) {
        // A player met again keeps one entry, counted up by one and moved to the end as the
        // newest: A, B and then A again leaves B, A.
        data.gamePlayedNum = known->gamePlayedNum + 1;
        listSuggestDatas.erase(known);
    }
    // The front holds the player met longest ago. The old entry of a returning player is already
    // out by now, so that player pushes nobody else off a full list.
    if (listSuggestDatas.size() >= LIMITED_SUGGEST_DATA) listSuggestDatas.erase(listSuggestDatas.begin());
    listSuggestDatas.push_back(std::move(data));
}

// Takes the request off the queue and leaves the link itself, in the list and the database, as it
// is.
void FriendDatabase::RemovePendingRequest(const std::string& userId) {
    const auto found = std::ranges::find(queuePendingFriendDatas, userId, &SuggestInviteData::userId);
    if (found != queuePendingFriendDatas.end()) queuePendingFriendDatas.erase(found);
}

void FriendDatabase::InviteToRoom(const std::string& userId, const InviteRoomData& data) {
    if (!IsFriendId(userId)) return;
    // Each player has one place for an invitation, so a newer one replaces the one before it.
    Write(fmt::format("{}/{}/{}", INVITE_DATA_PATH, userId, kInviteRecord), ToJson(data), {});
}

void FriendDatabase::DeleteInviteRoomData() {
    if (!IsGuest()) Write(GetRoomInviteReference(), nullptr, {});
}

// Shows the largest whole unit that has passed, rounded down: 59 minutes give "59m", 90 minutes
// "1h" and 26 hours "1d".
std::string FriendDatabase::GetLastTimeOnlineString(double leftAt) {
    using namespace std::chrono;
    const auto left = sys_time<milliseconds>(milliseconds(static_cast<std::int64_t>(leftAt)));
    const auto elapsed = Time::Utc() - left;
    if (const auto days = duration_cast<std::chrono::days>(elapsed).count(); days >= 1)
        return fmt::format("Last online: {0}d ago", days);
    if (const auto hours = duration_cast<std::chrono::hours>(elapsed).count(); hours >= 1)
        return fmt::format("Last online: {0}h ago", hours);
    // A time slightly ahead of this device's clock gives a negative span, which is shown as 0
    // minutes.
    return fmt::format("Last online: {0}m ago", std::max<std::int64_t>(0, duration_cast<minutes>(elapsed).count()));
}

}  // namespace game::social
