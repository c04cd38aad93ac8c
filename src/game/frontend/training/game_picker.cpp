#include "game/frontend/training/game_picker.h"

#include "game/core/board/pop.h"
#include "game/frontend/popups/notification_controller.h"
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

// From 1; 0 for a game that is not picked.
int PlaceOf(const Game& game) {
    const auto& selected = MiniGameManager::Instance().ListGameSelected;
    const auto found = std::ranges::find(selected, game.gameScene);
    return found == selected.end() ? 0 : static_cast<int>(found - selected.begin()) + 1;
}

}  // namespace

int GamePicker::NumRandomGame() {
    const auto config = ListGameRemoteConfig::Current();
    const int inCatalogue = static_cast<int>(MiniGameManager::Instance().ListGame().size());
    return std::min({config.numGameRandom, config.max_game_a_round, inCatalogue});
}

bool GamePicker::ValidateCreateRoomData() {
    if (!MiniGameManager::Instance().ListGameSelected.empty()) return true;
    ShowBriefNotice("Room need to choose at least 1 game");
    return false;
}

void GamePicker::OnCreate() {
    for (const Game& game : MiniGameManager::Instance().ListGame()) AddCard(game);
}

void GamePicker::AddCard(const Game& game) {
    const auto wire = [&](Object& card) {
        card.name = game.gameScene;
        card.Find<Image>("Picture").sprite = game.gamePreview;
        card.Find<Image>("Icon").sprite = game.gameIcon;
        card.Find<Text>("Title").text = game.gameDisplayName;
        card.Require<Button>().onClick.Subscribe(this, [this, &game] { GameButtonClick(game); });
    };
    Instantiate({"home/game_card", wire}, {.parent = Self()});
}

void GamePicker::GameButtonClick(const Game& game) const {
    MiniGameManager& games = MiniGameManager::Instance();
    const int most = MiniGameManager::MaxGameARound();
    if (PlaceOf(game) > 0) {
        games.RemoveGame(game);
    } else if (std::ssize(games.ListGameSelected) < most) {
        games.SelectGame(game);
        onTapped(game);
    } else {
        ShowBriefNotice(fmt::format("You can only select maximize {} game!", most));
    }
    ShowSelection();
}

void GamePicker::ChooseRandomGame() const {
    MiniGameManager& games = MiniGameManager::Instance();
    // Cleared first, so that a game that is drawn again is seen to be.
    games.ListGameSelected.clear();
    ShowSelection();
    games.ListGameSelected = games.GetListGameForRoom(NumRandomGame());
    ShowSelection();
}

void GamePicker::ShowSelection() const {
    for (const Game& game : MiniGameManager::Instance().ListGame()) {
        Object& card = Self().Find(game.gameScene);
        Object& index = card.Find("Index");
        const int place = PlaceOf(game);
        index.Require<Text>().text = std::to_string(place);
        if (index.IsActiveSelf() == (place > 0)) continue;
        card.Find("Selected").SetActive(place > 0);
        index.SetActive(place > 0);
        Pop(index, 0);
    }
}

}  // namespace game::frontend
