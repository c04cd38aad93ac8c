// Who sits in one slot of the waiting room.
#pragma once

#include <string>

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::data {

struct RoomSlotData {
    std::uint32_t uniqId = 0;
    std::string skinId;
    std::string avatarId;
    std::string characterName;
    bool isHost = false;
    bool isBot = false;
    bool hasAuthority = false;  // the receiving client's own player
    int slotIndex = 0;

    bool operator==(const RoomSlotData&) const = default;
};
BOOST_DESCRIBE_STRUCT(RoomSlotData, (),
                      (uniqId, skinId, avatarId, characterName, isHost, isBot, hasAuthority, slotIndex))

}  // namespace game::data
