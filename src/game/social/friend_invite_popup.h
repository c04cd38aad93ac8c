// The popup of the home screen that puts one friend request at a time to the player.
#pragma once

#include "game/social/friend_database.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/text.h"

namespace game::social {

class FriendInvitePopup : public Component {
public:
    // Hidden until it is shown.
    static Template Recipe();

    void Show(const SuggestInviteData& request);
    bool IsOpen() const { return Self().IsActive(); }
    const std::string& Requester() const { return userId; }
    void OnAccept();
    void OnReject();
    // Asks again later: the request stays among the requests.
    void OnQuitPopup();
    void ClosePopup();
    // Called with the request that was answered, since the answers finish in any order.
    void OnCompleted(const std::string& requester);

    // Shows the next request, or else keeps the marker in step with what is open.
    std::function<void()> checkAgain;

protected:
    void OnStart() override;

private:
    FriendDatabase::Completion Answered();

    Ref<Button> btnQuit;
    Ref<Button> btnAccept;
    Ref<Button> btnReject;
    Ref<Image> imgAvatar;
    Ref<Text> txtName;
    std::string userId;
};

}  // namespace game::social
