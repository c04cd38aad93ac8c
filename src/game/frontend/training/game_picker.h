// A card for each mini-game, on which the player numbers the games of a series.
#pragma once

#include "game/core/match/game.h"
#include "game/kit/base_button_controller.h"

namespace game::frontend {

// It fills its object, a grid, with the cards.
class GamePicker : public Component {
public:
    // `selected` is the choice, as scenes in order. It must outlive the picker.
    explicit GamePicker(std::vector<std::string>& selected) : selected(selected) {}

    // How many games ChooseRandomGame picks.
    static int NumRandomGame();
    // False, with that notice, while no game is picked.
    bool ValidateCreateRoomData(std::string notice) const;
    void ChooseRandomGame() const;

    // The player added that game with a tap.
    Event<const Game&> onTapped;

protected:
    void OnCreate() override;
    void OnEnable() override { ShowSelection(); }

private:
    GameButtonController& AddCard(const Game& game);
    void GameButtonClick(const Game& game) const;
    void SelectGame(const Game& game) const { selected.push_back(game.gameScene); }
    void RemoveGame(const Game& game) const { std::erase(selected, game.gameScene); }
    void ShowSelection() const;
    // From 1; 0 for a game that is not picked.
    int PlaceOf(const Game& game) const;

    std::vector<std::string>& selected;
    std::vector<Ref<GameButtonController>> listGameButton;
};

}  // namespace game::frontend
