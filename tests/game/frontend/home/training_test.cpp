/*
 * Tests the panel where a player picks games for a training series: picking and dropping cards,
 * the numbers on them, the random draw and the room that is then hosted. SetUp opens the panel,
 * and taps on the cards change the selection that MiniGameManager holds. Picked reads that same
 * selection, while NumberOn reads what the card shows, so the two can be compared. One test also
 * measures whether the title of each mode fits its card.
 */
#include "app/catalogue.h"
#include "front_door.h"
#include "game/room/lobby/game_image_controller.h"
#include "game/room/sequence/mini_game_manager.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "platform/ui/typesetting.h"

namespace game::frontend {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Training : public FrontDoorTest {
protected:
    using FrontDoorTest::FrontDoorTest;

    void SetUp() override {
        StartUp();
        Tap("#PickGames");
    }

    static std::string NumberOn(const std::string& scene) {
        const Ref<Object> index = FindTarget("#" + scene + "/Index");
        // A card without a visible number may have no Index to find; that reads as an empty
        // string, the same as an empty label.
        return index ? index->Require<Text>().text : "";
    }
    static std::vector<std::string>& Picked() { return MiniGameManager::Instance().ListGameSelected; }
};

TEST_F(Training, HostsThePickedGamesInTheirOrder) {
    Tap("#Create");
    EXPECT_TRUE(Shows("Room need to choose at least 1 game"));
    cluster.Run(1);

    // The second tap on BombGame drops it, so MathGame moves up from third place to second.
    for (const char* card : {"#MonsterGame", "#BombGame", "#MathGame", "#BombGame"}) Tap(card);
    EXPECT_EQ(NumberOn("MathGame"), "2");
    EXPECT_EQ(NumberOn("BombGame"), "");
    // One entry for two taps: dropping a game is not logged as a click.
    EXPECT_EQ(logged["training_bomb_click"].size(), 1);

    Room().roomType = RoomType::RANDOM_GAME;  // as a cancelled quick play leaves it
    Tap("#Create");
    ASSERT_TRUE(Reaches(SceneName::ROOM_SCENE));
    EXPECT_THAT(Room().listGame, ElementsAre("MonsterGame", "MathGame"));
    EXPECT_EQ(Room().roomType, RoomType::SELECT_GAME);
    // Each game is logged with its place in the series, counted from 1, and the total is how many
    // there are.
    EXPECT_EQ(logged["training_game_create"].back().Dump(), R"({"MonsterGame":1,"MathGame":2,"total":2})");
    // The waiting room lists the two, each by its icon.
    const std::vector<Ref<GameImageController>> icons = FindComponents<GameImageController>();
    ASSERT_EQ(icons.size(), 2u);
    for (const auto& icon : icons) EXPECT_EQ(icon->gameIcon->sprite, support::TinyGame().gameIcon);

    LeaveRoom();
    Tap("#PickGames");
    // The earlier selection does not survive the room; the panel opens with nothing picked.
    EXPECT_EQ(NumberOn("MathGame"), "");
}

// On two lines a title crowds its card; cut short it is not read.
TEST_F(Training, EveryModesTitleFitsWholeOnOneLineOfItsCard) {
    // The first card's title is borrowed to set each mode's name in turn, so the names are all
    // measured against that card's size.
    Object& title = *FindTarget("#" + MiniGameManager::Instance().ListGame().front().gameScene + "/Title");
    Text& shown = title.Require<Text>();
    for (const Game& game : app::MiniGames()) {
        shown.text = game.gameDisplayName;
        const TextBlock& block = shown.Typeset(SizeOf(title));
        // Checked first because front() on an empty list is undefined.
        ASSERT_FALSE(block.glyphs.empty()) << game.gameDisplayName;
        // A glyph off the first one's baseline means a second line; an ellipsis means that the
        // title was cut short.
        const float baseline = block.glyphs.front().origin.y;
        EXPECT_TRUE(std::ranges::all_of(block.glyphs, [&](const Glyph& glyph) {
            return glyph.origin.y == baseline && glyph.code != U'\u2026';
        })) << game.gameDisplayName;
    }
}

TEST_F(Training, RefusesASeventhGameAndRandomStartsAfresh) {
    // Taps each listed game in turn. The list must be longer than six for the refusal to come, and
    // the selection stops at six.
    for (const Game& game : MiniGameManager::Instance().ListGame()) Tap("#" + game.gameScene);
    EXPECT_TRUE(Shows("You can only select maximize 6 game!"));
    EXPECT_EQ(Picked().size(), 6);
    cluster.Run(1);

    // Six are picked at this point; the draw must replace them with four different games, not add
    // to them.
    Tap("Random 4");
    ASSERT_EQ(std::set(Picked().begin(), Picked().end()).size(), 4);
    for (int place = 1; place <= 4; ++place) EXPECT_EQ(NumberOn(Picked()[place - 1]), std::to_string(place));
}

struct TrainingWithTwoGames : Training {
    TrainingWithTwoGames() : Training(2) {}
};

TEST_F(TrainingWithTwoGames, RandomDrawsNoMoreThanThereAre) {
    Tap("Random 2");
    // Either order will do, since the draw is random.
    EXPECT_THAT(Picked(), UnorderedElementsAre("MathGame", "BombGame"));
}

}  // namespace
}  // namespace game::frontend
