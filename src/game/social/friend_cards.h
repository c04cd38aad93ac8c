// The cards of the friends screen: a friend, who follows the other side's changes; a suggestion; a request.
#pragma once

#include "game/social/friend_database.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/text.h"

namespace game::social {

// The picture for an avatar id of another player's record: the default one for an empty or unknown id.
std::string AvatarPicture(const std::string& avatarId);
// Follows one member of a friend's record for as long as the card lives. Errors and absence change nothing.
void OnMemberValue(Component& card, const std::string& path, std::function<void(const Json&)> apply);
// What the cards say of the games played together since the launch.
std::string GamesPlayedText(int gamePlayedNum);

class FriendCardUI : public Component {
public:
    static Template Recipe();

    // Adds one to `onlineCount` when the friend shows as online.
    void SetData(const std::string& friendId, const FriendData& data, int order, int& onlineCount);
    void UpdateAvatarIcon(const std::string& avatarId);
    void UpdateNameText(const std::string& name);
    void UpdateCrownText(const std::string& crown);
    bool UpdateLastTimeOnlineText(double lastTimeOnline);

    std::string userId;

private:
    void SetUpCheckDataChange();

    Ref<Image> imgAvatar;
    Ref<Text> txtOrder;
    Ref<Text> txtName;
    Ref<Text> txtCrownNumber;
    Ref<Text> txtLastOnline;
    Ref<Object> onlineDot;
};

class SuggestCardUI : public Component {
public:
    static Template Recipe();

    void SetData(const SuggestInviteData& data);

private:
    Ref<Image> imgAvatar;
    Ref<Text> txtName;
    Ref<Text> txtLastGamePlayed;
    Ref<Button> btnSend;
};

class InviteFriendCardUI : public Component {
public:
    static Template Recipe();

    void SetData(const SuggestInviteData& data, std::function<void(InviteFriendCardUI&)> onAccept);
    static void LogAcceptFriendEvent();

    std::string userId;

private:
    Ref<Image> imgAvatar;
    Ref<Text> txtName;
    Ref<Text> txtLastGamePlayed;
    Ref<Button> btnAccept;
};

}  // namespace game::social
