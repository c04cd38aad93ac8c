// A card for each mini-game, on which the player numbers the games of a series. The choice itself is the
// MiniGameManager's ListGameSelected.
#pragma once

#include "game/core/match/game.h"
#include "game/frontend/buttons/base_button_controller.h"

namespace game::frontend {

// It fills its object, a grid, with the cards.
class GamePicker : public Component {
public:
    // How many games ChooseRandomGame picks.
    static int NumRandomGame();
    // False, with a notice, while no game is picked.
    static bool ValidateCreateRoomData();

    void ChooseRandomGame() const;

    // The player added that game with a tap.
    Event<const Game&> onTapped;

protected:
    void OnCreate() override;
    void OnEnable() override { ShowSelection(); }

private:
    GameButtonController& AddCard(const Game& game);
    void GameButtonClick(const Game& game) const;
    void ShowSelection() const;

    std::vector<Ref<GameButtonController>> listGameButton;
};

}  // namespace game::frontend
