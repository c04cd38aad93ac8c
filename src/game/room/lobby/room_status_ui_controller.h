// A small panel of announcements.
#pragma once

#include "game/foundation/singleton.h"
#include "platform/ui/text.h"

namespace game::room {

// It goes with a Text.
class RoomStatusUIController : public FastSingleton<RoomStatusUIController> {
public:
    void SetAnnouncement(const std::string& announcement) const { Self().Require<Text>().text += announcement + '\n'; }
};

}  // namespace game::room
