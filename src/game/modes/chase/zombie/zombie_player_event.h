// What chases a participant: a zombie that rose, or a participant that turned.
#pragma once

namespace game::modes::zombie {

class IZombiePlayerEvent {
public:
    // The chased one became a tree, or died.
    virtual void NoticePlayerUnTargetable() = 0;

protected:
    virtual ~IZombiePlayerEvent() = default;
};

}  // namespace game::modes::zombie
