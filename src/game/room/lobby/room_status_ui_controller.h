// A small panel of announcements.
#pragma once

#include "game/core/foundation/singleton.h"

namespace game::room {

class RoomStatusUIController : public FastSingleton<RoomStatusUIController> {
public:
    void SetAnnouncement(const std::string& announcement);
};

}  // namespace game::room
