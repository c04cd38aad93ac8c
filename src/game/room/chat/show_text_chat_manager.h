// The speech bubble over a seat.
#pragma once

#include "game/prelude.h"
#include "platform/ui/text.h"

namespace game::room {

class ShowTextChatManager : public Component {
public:
    // Without the name, and cut short when it is long. A line with no name tag hides the bubble.
    void ShowChat(const std::string& line);
    void HideChat();
};

}  // namespace game::room
