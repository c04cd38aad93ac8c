// The server's part in the room chat.
#pragma once

#include "game/room/messages/room_messages.h"
#include "platform/net/net.h"

namespace game::room {

// Has every client show it over its sender's seat. A client may post text as itself, and emoji as itself or a bot;
// the host's own connection may post text as a bot too.
void RelayChattingMessage(NetworkConnection& sender, const ChattingMessage& message);

}  // namespace game::room
