// The popup of the home screen that shows a friend's call to join a room, and joins it with one tap.
#pragma once

#include "game/social/friend_database.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/text.h"

namespace game::social {

class RoomInvitePopup : public Component {
public:
    // Hidden until it is shown.
    static Template Recipe();

    void Show(const InviteRoomData& invite);
    bool IsOpen() const { return Self().IsActive(); }
    void OnAccept();
    void OnReject();
    // Either way the invite is used up.
    void ClosePopup();

protected:
    void OnStart() override;

private:
    Ref<Button> btnAccept;
    Ref<Button> btnReject;
    Ref<Image> imgAvatar;
    Ref<Text> txtName;
    Ref<Text> txtRoom;
    bool isOpeningPopup = false;  // the shadow belongs to a popup below
    std::optional<InviteRoomData> inviteData;
};

}  // namespace game::social
