// What both ways of making a room share: the fields for its name and its password, and the request that they lead to.
#pragma once

#include "game/data/analytics/core_analytic.h"
#include "game/data/records/game_container.h"
#include "platform/ui/text_input.h"

namespace game::frontend {

class RoomForm {
public:
    RoomForm() = default;
    // For an object made from "rooms/form".
    explicit RoomForm(Object& form);

    // A random name, and no password.
    void Reset() const;
    // This player's room of six, with what is typed. A blank name becomes a random one.
    GameContainer Draft() const;
    // Enter in the name goes on to the password, and in the password makes the room.
    void OnSubmit(const Referable* owner, std::function<void()> create) const;

private:
    Ref<TextInput> roomNameInputField;
    Ref<TextInput> passwordInputField;
};

// Has the back-end open the room, which the player then joins. Its games are drawn when it names none. False, with a
// notice, when the back-end cannot take it.
[[nodiscard]] bool RequestRoom(const GameContainer& room);

// A 1 for the room's size, for each of its games, and for a password.
EventParameters InduceDataForCreateRoomEvent(const GameContainer& room);

}  // namespace game::frontend
