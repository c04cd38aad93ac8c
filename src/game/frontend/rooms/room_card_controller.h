// One room of the list: its host, its name, its seats and the button that leads in.
#pragma once

#include "game/data/records/game_container.h"
#include "platform/ui/button.h"

namespace game::frontend {

class RoomCardController : public Component {
public:
    // For an object made from "rooms/card".
    static RoomCardController& Wire(Object& card);

    // On the password screen the card shows its locked button, however full the room is.
    void SetData(GameContainer currRoom, bool isForPasswordInput);
    const GameContainer& Room() const { return currRoomInfo; }

    // A locked room's server judges the password.
    void JoinServer(std::string password = {}) const;

    // The card's holder says what these do.
    Ref<Button> lockedRoomJoinButton;
    Ref<Button> fullJoinButton;

private:
    void ShowCount() const;
    void ShowHostPicture() const;

    Ref<Button> joinButton;
    GameContainer currRoomInfo;
};

}  // namespace game::frontend
