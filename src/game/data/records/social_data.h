// What other players get to know of a player: friend links and leaderboard rows.
#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::data {

BOOST_DEFINE_ENUM_CLASS(FriendStatus, NONE, PENDING, ACCEPTED)

struct FriendData {
    std::string avatarId;
    std::string name;
    int crown = 0;
    FriendStatus status = FriendStatus::NONE;
    double lastTimeOnline = 0;  // a server time stamp; negative while online
};
BOOST_DESCRIBE_STRUCT(FriendData, (), (avatarId, name, crown, status, lastTimeOnline))

struct PlayerFriendData {
    std::string friendId;
    FriendData friendData;
};
BOOST_DESCRIBE_STRUCT(PlayerFriendData, (), (friendId, friendData))

struct FriendList {
    std::vector<std::string> friendListIds;
};
BOOST_DESCRIBE_STRUCT(FriendList, (), (friendListIds))

// A score as the crown leaderboard stores it.
struct UserRankingDTO {
    std::string userId;
    std::string userName;
    std::string region;
    int crown = 0;
    std::string avatarId;
};
BOOST_DESCRIBE_STRUCT(UserRankingDTO, (), (userId, userName, region, crown, avatarId))

// A score as the crown leaderboard shows it.
struct LeaderBoardCardData {
    std::string playerId;
    bool isMine = false;
    int rank = 0;
    std::string avatarId;
    std::string playerName;
    int crownNumber = 0;
};

}  // namespace game::data
