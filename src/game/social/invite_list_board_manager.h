// The friends to invite, laid over the waiting room: those in the menus can be called in while a seat is free.
#pragma once

#include "game/foundation/singleton.h"
#include "game/social/friend_database.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/text.h"

namespace game::social {

class InviteRoomCardUI : public Component {
public:
    static Template Recipe();

    void SetData(const std::string& friendId, const FriendData& data);
    void UpdateAvatarIcon(const std::string& avatarId);
    void UpdateNameText(const std::string& name);
    void UpdateInviteCardUI();
    void UpdateButtonInviteInteractable();
    // The same test, for a friend who is in the menus.
    void UpdateInviteButton();
    void OnInviteClick();

    std::string userId;
    double lastTimeOnline = 0;

private:
    void SetUpCheckDataChange();
    bool IsInMenus() const;

    Ref<Image> imgAvatar;
    Ref<Text> txtName;
    Ref<Text> txtLastOnline;
    Ref<Button> btnInvite;
    Ref<Object> txtInvited;
};

class InviteListBoardManager : public FastSingleton<InviteListBoardManager> {
public:
    static Template Scene();

    void OnLoadFriendList();
    void UpdateListInviteButtons();

    static constexpr char msg_no_login[] = "You need connect to Google or FB for adding and invite friends!";
    static constexpr char msg_no_friend[] = "You don't have any friends!";

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Quit();

    Ref<Object> window;
    Ref<Button> btnQuit;
    Ref<Object> scrollViewContent;
    Ref<Text> noFriendTxt;
    std::vector<Ref<InviteRoomCardUI>> listInviteCards;
};

}  // namespace game::social
