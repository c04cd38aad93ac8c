// The usual way to make a room: a name, perhaps a password, and a code to share. It has six seats and random games.
#pragma once

#include "game/frontend/rooms/room_form.h"

namespace game::frontend {

// It goes on an object made from "rooms/create_popup".
class CreateRoomPopup : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ButtonCreateRoomClick() const;
    void OnCopy() const;
    void OnBack() const;
    Routine IEDrawCode();
    void ShowCode() const;

    RoomForm form;
    std::string roomCode;  // drawn at each visit, so it can be shared before the room exists
};

}  // namespace game::frontend
