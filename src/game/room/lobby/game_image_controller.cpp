/*
 * Puts a game's icon on the Image that sits beside this component on the card's "Icon" child.
 */
#include "game/room/lobby/game_image_controller.h"

#include "game/core/match/game.h"

namespace game::room {

Template GameImageController::Recipe() {
    return {"room/game_icon", [](Object& card) { card.Find("Icon").Add<GameImageController>(); }};
}

void GameImageController::Show(const Game& game) const {
    gameIcon->sprite = game.gameIcon;
}

}  // namespace game::room
