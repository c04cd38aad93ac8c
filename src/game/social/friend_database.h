// The signed-in player's friends: the links in the cloud database, the requests, the co-players worth suggesting, the
// profile that every friend sees, and the room invites. One per device.
#pragma once

#include <deque>
#include <map>

#include "game/data/records/social_data.h"
#include "platform/cloud/database.h"

namespace game::social {

// Someone recently met in a match, or someone asking to be a friend (then with no games counted).
struct SuggestInviteData {
    std::string userId;
    std::string avatarId;
    std::string name;
    int gamePlayedNum = 0;
};

// A host's call to join its room.
struct InviteRoomData {
    std::string ipAddress;
    std::uint16_t port = 0;
    std::string avatarId;
    std::string hostName;
    std::string roomName;
    std::string roomCode;
    std::string sessionId;  // empty for a room without a cloud game session
};
BOOST_DESCRIBE_STRUCT(InviteRoomData, (), (ipAddress, port, avatarId, hostName, roomName, roomCode, sessionId))

// The online value of a profile: either of these, or the time the player left, in milliseconds since 1970.
inline constexpr double kOnlineInMenus = -1;
inline constexpr double kOnlineInRoom = -2;

class FriendDatabase : public Actor {
public:
    using Completion = std::function<void(bool)>;

    static constexpr char FRIEND_DATA_PATH[] = "friendData";
    static constexpr char INVITE_DATA_PATH[] = "inviteData";
    static constexpr std::size_t LIMITED_SUGGEST_DATA = 20;

    static FriendDatabase& Instance() { return Service<FriendDatabase>(); }

    // An id that was typed or received becomes part of a path only when it is one key.
    static bool IsFriendId(std::string_view id);
    // A link record needs both to be shown; one without them is removed.
    static bool IsValid(const FriendData& data) { return !data.avatarId.empty() && !data.name.empty(); }
    // None for a record that is not a link record.
    static std::optional<FriendData> ConvertToFriendData(const cloud::Snapshot& snapshot);

    static std::string GetFriendReference();
    static std::string GetFriendDataReference(const std::string& friendId);
    static std::string GetAvatarReference(const std::string& friendId) { return Member(friendId, "avatarId"); }
    static std::string GetNameReference(const std::string& friendId) { return Member(friendId, "name"); }
    static std::string GetCrownReference(const std::string& friendId) { return Member(friendId, "crown"); }
    static std::string GetLastTimeOnlineReference(const std::string& friendId) {
        return Member(friendId, "lastTimeOnline");
    }
    static std::string GetRoomInviteReference();

    // Sends a request, or accepts the one that the other sent first. `completed` is always called, once.
    void AddFriend(std::string userId, Completion completed);
    void AddSuggestFriend(const std::string& userId, Completion completed);
    void AcceptFriend(const std::string& userId, Completion completed);
    void SaveMyDataToFriend(const std::string& userId, FriendStatus status, double online, Completion completed);
    void UpdateFriendStatus(const std::string& userId, FriendStatus status);
    // The link leaves this device at once: the list, its listener and any request waiting to be shown.
    void DeleteFriendData(const std::string& userId, Completion completed);
    Routine DeleteAllFriendsData();

    // Errors, such as no network, are errors and not a "no".
    Task<cloud::Result<bool>> CheckIdExisted(std::string userId);
    Task<cloud::Result<std::optional<FriendData>>> GetPlayerAddFriend(std::string userId);
    bool CheckUserCanAddFriend(std::string_view userId) const;
    static bool IsGuestPlayer(const SuggestInviteData& data);

    // The links of my node that are valid records.
    Task<std::vector<PlayerFriendData>> GetAllFriendsData();
    Task<bool> CheckHasInvites();
    std::vector<std::string> GetListFriendIds() const;

    // Keeps the local friend list in step with my node until RemoveListFriends.
    Routine InitListFriends();
    // Also forgets the requests and suggestions, so that the next player on this device sees none of them.
    void RemoveListFriends();
    bool IsListening() const { return listeningAs.has_value(); }

    // Each reaches all accepted friends in one update. None does anything for a guest.
    void UpdateMyNameInFriendList(const std::string& name);
    void UpdateMyAvatarInFriendList(const std::string& avatarId);
    void UpdateMyCrownInFriendList(int crown);
    void UpdateOnlineStatusInFriendList(double status);
    // `value` is a time or the server's time stamp. The caller decides whether a guest may.
    void UpdateLastTimeOnline(const std::string& userId, const Json& value);
    // Should this device drop out without a word, the server stamps the time in every accepted friend's list. Called
    // whenever the list changes; an empty list takes the word back.
    void UpdateLastTimeOnlineOnDisconnect();

    void StoreSuggestData(SuggestInviteData data);
    const std::vector<SuggestInviteData>& ListSuggestDatas() const { return listSuggestDatas; }
    const std::deque<SuggestInviteData>& QueuePendingFriendDatas() const { return queuePendingFriendDatas; }
    // The request popup has been answered or closed. By id: writes finish in any order.
    void RemovePendingRequest(const std::string& userId);

    void InviteToRoom(const std::string& userId, const InviteRoomData& data);
    void DeleteInviteRoomData();

    static std::string GetLastTimeOnlineString(double milliseconds);

    // The home top bar is up: the player is in the menus rather than in a room.
    std::function<bool()> isInMenus;
    // A request has been queued, or the local list has gained or lost a link.
    Event<> onRequestQueued;
    Event<> onFriendsChanged;

private:
    static std::string Member(const std::string& friendId, std::string_view member);
    static std::string MyId();
    static bool IsGuest();
    static cloud::Database* DatabaseOrNull();
    double CurrentOnlineValue() const { return isInMenus && isInMenus() ? kOnlineInMenus : kOnlineInRoom; }

    Routine RunAddFriend(std::string userId, Completion completed);
    void Write(const std::string& path, Json value, Completion completed);
    void PushToFriends(std::string_view member, const Json& value, const std::string& ofUser);
    void HandleFriendAdded(const cloud::Result<cloud::Snapshot>& child);
    void HandleFriendDataChanged(const std::string& friendId, const cloud::Result<cloud::Snapshot>& value);
    void Watch(const std::string& friendId);
    void Forget(const std::string& friendId);
    void Enqueue(const std::string& friendId, const FriendData& data);

    std::vector<SuggestInviteData> listSuggestDatas;
    std::deque<SuggestInviteData> queuePendingFriendDatas;
    cloud::Listener friendReference;
    std::map<std::string, cloud::Listener, std::less<>> dictFriendDataReference;
    std::optional<std::string> listeningAs;
    std::optional<std::vector<std::string>> toldOnDisconnect;  // the friends that the server was last asked to tell
};

}  // namespace game::social
