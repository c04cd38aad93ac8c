// A mini-game's icon, as the waiting room lists the games of a room.
#pragma once

#include "game/prelude.h"
#include "platform/ui/graphics.h"

namespace game::core {
struct Game;
}

namespace game::room {

// It goes beside the Image that shows the icon.
class GameImageController : public Component {
public:
    // A card of the waiting room's list of games, with this on its "Icon".
    static Template Recipe();

    Ref<Image> gameIcon;

    void Show(const Game& game) const;

protected:
    // The list sets the picture as soon as it has placed the icon, before the icon has started.
    void OnCreate() override { gameIcon = GetComponent<Image>(); }
};

}  // namespace game::room
