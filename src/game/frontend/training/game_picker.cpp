/*
 * Keeps the cards in step with an ordered list of scenes that belongs to the caller. OnCreate
 * makes a card for each game in the catalogue, and taps or a random draw then edit the list. After
 * each edit ShowSelection compares every card with the list and updates those that differ. The
 * editing methods can be const because the list is held by reference.
 */
#include "game/frontend/training/game_picker.h"

#include "game/core/board/pop.h"
#include "game/kit/notification_controller.h"
#include "game/room/sequence/mini_game_manager.h"

namespace game::frontend {
namespace {

void ShowBriefNotice(std::string text) {
    NotificationController::Instance()
        ->Initialize()
        .WithCharacter(PopupCharacterType::SAD)
        .WithNotificationTitle()
        .SetText(std::move(text))
        .WithSingularButton("Ok")
        .WithTimeout(1)
        .Show();
}

}  // namespace

int GamePicker::PlaceOf(const Game& game) const {
    // For a selection of A, B, C, game B is found at index 1 and gets place 2, which leaves 0 free
    // to mean not picked.
    const auto found = std::ranges::find(selected, game.gameScene);
    return found == selected.end() ? 0 : static_cast<int>(found - selected.begin()) + 1;
}

int GamePicker::NumRandomGame() {
    const auto config = ListGameRemoteConfig::Current();
    const int inCatalogue = static_cast<int>(MiniGameManager::Instance().ListGame().size());
    // The smallest limit wins: 5 wanted, 3 allowed in a round and 20 in the catalogue give 3.
    return std::min({config.numGameRandom, config.max_game_a_round, inCatalogue});
}

bool GamePicker::ValidateCreateRoomData(std::string notice) const {
    if (!selected.empty()) return true;
    ShowBriefNotice(std::move(notice));
    return false;
}

void GamePicker::OnCreate() {
    for (const Game& game : MiniGameManager::Instance().ListGame()) listGameButton.emplace_back(AddCard(game));
}

GameButtonController& GamePicker::AddCard(const Game& game) {
    const auto wire = [&](Object& card) {
        card.name = game.gameScene;
        card.Find<Image>("Picture").sprite = game.gamePreview;
        card.Find<Image>("Icon").sprite = game.gameIcon;
        card.Find<Text>("Title").text = game.gameDisplayName;
        auto& button = card.Add<GameButtonController>();
        // The card keeps a pointer and its handler a reference, so the catalogue's games must stay
        // where they are while the cards exist.
        button.game = &game;
        button.selectedIndicator = card.Find("Selected");
        button.indexIndicator = card.Find("Index");
        button.indexText = card.Find<Text>("Index");
        button.onButtonClick.Subscribe(this, [this, &game] { GameButtonClick(game); });
    };
    return Instantiate({"home/game_card", wire}, {.parent = Self()}).Require<GameButtonController>();
}

void GamePicker::GameButtonClick(const Game& game) const {
    const int most = MiniGameManager::MaxGameARound();
    if (PlaceOf(game) > 0) {
        // Removing a game moves the later ones up: after B leaves A, B, C, game C goes from 3 to
        // 2. A removal does not raise onTapped.
        RemoveGame(game);
    } else if (std::ssize(selected) < most) {
        SelectGame(game);
        onTapped(game);
    } else {
        ShowBriefNotice(fmt::format("You can only select maximize {} game!", most));
    }
    ShowSelection();
}

void GamePicker::ChooseRandomGame() const {
    // Cleared first, so that a game that is drawn again is seen to be.
    selected.clear();
    // This pass turns the old cards off, so a game picked both before and after the draw is
    // toggled and pops again.
    ShowSelection();
    selected = MiniGameManager::Instance().GetListGameForRoom(NumRandomGame());
    ShowSelection();
}

void GamePicker::ShowSelection() const {
    for (const auto& button : listGameButton) {
        const int place = PlaceOf(*button->game);
        button->indexText->text = std::to_string(place);
        // The number is written before this check, so a card that stays selected still gets its
        // new place. ToggleButton flips the state, so it must run just when the card and the list
        // disagree.
        if (button->isSelected == (place > 0)) continue;
        button->ToggleButton();
        Pop(*button->indexIndicator, 0);
    }
}

}  // namespace game::frontend
