#include "widgets.h"

#include "app/catalogue.h"
#include "game/core/board/player_rank_ui.h"
#include "game/core/board/ranking_ui.h"
#include "game/frontend/buttons/two_state_button.h"
#include "game/modes/bomb/kick_the_bomb/kick_bomb_presentation.h"
#include "game/room/lobby/game_image_controller.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/engine/prefab.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect.h"

namespace gallery {
namespace {

using namespace game;
using core::PlayerRankData;

// The rows of a series after its second game: the points of that game, and the totals before it.
const std::vector<PlayerRankData>& SampleRows() {
    static const std::vector<PlayerRankData> rows{
        {.Rank = 1, .PlayerName = "Minh Anh", .Score = 5, .OldScore = 12, .Id = 1},
        {.IsOwner = true, .Rank = 2, .PlayerName = "Mochi", .Score = 6, .OldScore = 9, .Id = 2},
        {.Rank = 3, .PlayerName = "Phương Thảo", .Score = 2, .OldScore = 9, .Id = 3},
        {.Rank = 4, .PlayerName = "Pip", .Score = 12, .OldScore = 4, .Id = 4},
        {.Rank = 5, .PlayerName = "Bảo", .Score = 3, .OldScore = 2, .Id = 5},
        {.Rank = 6, .PlayerName = "Luna", .Score = 0, .OldScore = 1, .Id = 6},
    };
    return rows;
}

// Of the parent's top edge.
void PlaceBelowTop(Rect& rect, Vec2 at, Vec2 size) {
    rect.anchor = {.min = {0.5f, 1}, .max = {0.5f, 1}};
    rect.at = at;
    rect.size = size;
}

Object& Screen(const char* title) {
    return Instantiate({.wire = [title](Object& screen) {
        screen.Add<Canvas>();
        LoadPrefab(screen.AddChild("Backdrop"), "ui/backdrop");
        Object& heading = screen.AddChild("Title");
        LoadPrefab(heading, "ui/title", Json::Members{{"text", title}});
        PlaceBelowTop(heading.Require<Rect>(), {0, -150}, {560, 110});
    }});
}

Object& Area(Object& screen, Vec2 at, Vec2 size) {
    Object& area = screen.AddChild("Area");
    PlaceBelowTop(area.Add<Rect>(), at, size);
    return area;
}

// The points count into the totals; then Pip, who has passed two of them, flies up two places while they step down.
// Last, each card shows its new place.
Routine PlayCards(std::vector<Ref<core::PlayerRankUI>> cards) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i]->StartRoutine(cards[i]->IEScoreCardAddScoreEffect(SampleRows()[i]));
    }
    co_await Seconds(1);
    for (const int place : {2, 3}) cards[place - 1]->MoveDownOnePlace();
    co_await cards[3]->IEScoreCardFlySwitchPlace(cards[0]->Self(), 2);
    co_await Seconds(0.2);
    const std::vector<PlayerRankData> ranked = core::RankByTotal(SampleRows());
    for (const auto& card : cards) {
        card->SetData(*std::ranges::find(ranked, card->playerId, &PlayerRankData::Id), 0, false);
    }
}

void ShowRankCards() {
    Object& screen = Screen("STANDINGS");
    Object& column = Area(screen, {0, -300}, {700, 900});
    std::vector<Ref<core::PlayerRankUI>> cards;
    for (int i = 0; i < std::ssize(SampleRows()); ++i) {
        auto& card = Instantiate(core::PlayerRankUI::Recipe(), {.parent = column}).Require<core::PlayerRankUI>();
        card.SetData(SampleRows()[i], i, true);
        cards.emplace_back(card);
    }
    column.Require<Rect>().StartRoutine(PlayCards(std::move(cards)));
}

void ShowRankingList() {
    Object& screen = Screen("ROUND 2");
    Object& list = Instantiate({"board/ranking_list"}, {.parent = Area(screen, {0, -300}, {940, 812})});
    core::MidRankingListUIController::Wire(list);
    const auto& rows = list.Require<core::MidRankingListUIController>().rankingUIList;
    const std::vector<PlayerRankData> ranked = core::RankByTotal(SampleRows());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i < 4) {
            rows[i]->SetUI(ranked[i].PlayerName, std::to_string(ranked[i].Score), ranked[i].IsOwner);
        } else {
            rows[i]->DeactivateUI();
        }
    }
}

// Both in a room whose games are chosen: the first takes a press after its second, the second has been pressed.
void ShowTwoStateButtons() {
    room::CurrentRoomDataHolder::Instance().roomType = room::RoomType::SELECT_GAME;
    Object& screen = Screen("READY?");
    for (const float x : {-230.f, 230.f}) {
        Object& button = Instantiate(
            {.wire =
                 [](Object& root) {
                     LoadPrefab(root, "ui/price_button", Json::Members{{"tone", "green"}, {"icon", "icons/hand"}});
                     frontend::TwoStateButton::Wire(root, {"icons/hand", "READY"}, {"icons/check", "WAITING"});
                 }},
            {.parent = screen});
        button.Require<Rect>().at = {x, 0};
        if (x > 0) button.Require<Button>().onClick();
    }
}

// The waiting room's row of a room's games, one icon each, as a room whose games are chosen lists them.
void ShowGameIcons() {
    Object& screen = Screen("GAMES");
    Object& row = Area(screen, {0, -320}, {1000, 120});
    row.Add<Row>().spacing = 16;
    // A room holds six games at most.
    for (const Game& game : app::MiniGames() | std::views::take(6)) {
        Instantiate(room::GameImageController::Recipe(), {.parent = row})
            .Find<room::GameImageController>("Icon")
            .Show(game);
    }
}

// Kick the bomb's haze of one who has been blown up, rising from clear by its start sequence.
void ShowDeathIndicator() {
    Object& haze = Instantiate({.wire = [](Object& root) {
        root.Add<Canvas>();
        LoadPrefab(root.AddChild("Blown"), "modes/kick_the_bomb/blown");
    }});
    haze.Find("Blown").Add<modes::kick_the_bomb::DeathIndicator>().PlayStartSequence();
}

}  // namespace

const std::map<std::string, std::function<void()>>& Widgets() {
    static const std::map<std::string, std::function<void()>> widgets{
        {"death-indicator", ShowDeathIndicator},
        {"game-icons", ShowGameIcons},
        {"rank-cards", ShowRankCards},
        {"ranking-list", ShowRankingList},
        {"two-state-button", ShowTwoStateButtons},
    };
    return widgets;
}

}  // namespace gallery
