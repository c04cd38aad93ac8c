// The ready screen: which game comes next, how it is played, and who is ready.
#pragma once

#include "game/core/match/listeners.h"

namespace game::room {

class WaitingUIController : public Component {
public:
    // Absent on a headless server.
    static Ref<WaitingUIController> Instance();

    void SetReady(PlayerId id, bool forceBots);
    void PlayerQuit(PlayerId id);
    // A person on the list who has no seat in the room any more, or 0.
    PlayerId GetIdOfErrorPlayer() const;
};

}  // namespace game::room
