// Says who has quit, one name a second.
#pragma once

#include <deque>

#include "game/foundation/singleton.h"
#include "platform/ui/text.h"

namespace game::room {

class DisconnectAnnouncerController : public FastSingleton<DisconnectAnnouncerController> {
public:
    // For an object whose child "Popup" has a Text.
    static void Wire(Object& root) { root.Add<DisconnectAnnouncerController>().popup = root.Find<Text>("Popup"); }

    void ProcAnnouncer(std::string playerName);

private:
    Routine IEAnnounce();

    Ref<Text> popup;
    std::deque<std::string> _queuedAnnounce;
    RoutineHandle announcing;
};

}  // namespace game::room
