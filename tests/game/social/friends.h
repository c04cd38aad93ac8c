// Signed-in phones with the friends service, beside the real back-end on a simulated network.
#pragma once

#include "game/data/phone.h"
#include "game/social/friend_database.h"
#include "game/social/social_services.h"

namespace game::social {

inline FriendDatabase& Friends() {
    return FriendDatabase::Instance();
}

class FriendsTest : public data::PhoneTest {
protected:
    // Starts the phone's services as the client does, signs it in and returns the user id.
    std::string StartAs(Phone& which, const std::string& name) {
        Boot(which);
        StartSocialServices();
        data::StartDataServices(data::DataRole::Player);
        Settle();
        SignIn(name);
        Settle();
        return data::Player().userId();
    }

    // Leaves `asker` and `answerer` friends, with `answerer` the current phone.
    void MakeFriends(Phone& asker, Phone& answerer, const std::string& answererId) {
        Use(asker);
        Friends().AddFriend(answererId, {});
        Settle();
        Use(answerer);
        ASSERT_FALSE(Friends().QueuePendingFriendDatas().empty());
        Friends().AcceptFriend(Friends().QueuePendingFriendDatas().front().userId, {});
        Settle();
    }

    // The local entry of that user, or none.
    static std::optional<FriendData> LinkTo(const std::string& userId) {
        for (const PlayerFriendData& link : data::Player().playerData->friendListDatas) {
            if (link.friendId == userId) return link.friendData;
        }
        return std::nullopt;
    }

    std::string Link(const std::string& owner, const std::string& other) const {
        return fmt::format("friendData/{}/{}", owner, other);
    }

    Phone ana;
    Phone ben;
};

}  // namespace game::social
