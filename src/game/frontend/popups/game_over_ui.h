// Says that the game is over, and goes by itself.
#pragma once

#include "game/kit/popup_ui.h"

namespace game::frontend {

class GameOverUI : public PopupUI<GameOverUI> {
public:
    static Template Recipe();
};

}  // namespace game::frontend
