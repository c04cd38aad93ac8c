// The log of what has been said in the waiting room.
#pragma once

#include <deque>

#include "game/prelude.h"

namespace game::room {

// It goes with a ScrollView whose content is a Text.
class RoomChatHolder : public Component {
public:
    static constexpr std::size_t kMostLines = 60;

    // The lines of `ownName` stand out.
    void AddText(const std::string& line, const std::string& ownName);

protected:
    void OnEnable() override { ResetScrollBar(); }

private:
    void ResetScrollBar() const;

    std::deque<std::string> lines;  // with markup
};

}  // namespace game::room
